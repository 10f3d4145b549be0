// The data generator: the committed data folder is what the sources generate, damaged
// sources stop it with the file and line and leave the output folder untouched, and it
// replaces only its own files.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "data/enlace.h"
#include "support/nombre_caso.h"
#include "tests/tools/fuentes_copiadas.h"
#include "tools/datagen/datagen.h"

namespace {

// Path of the committed data folder, fixed at build time; generated files are compared byte for
// byte against the files in it.
const QString kEnviados = QStringLiteral(SENDARA_DATA_DIR);

// Returns the file's bytes, or the marker text "<missing>" when it cannot be opened, so an absent
// file shows up as a difference with a readable value in the failure message.
QByteArray leerOFalta(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Creates the parent folders first, so nested paths such as "cas/ajeno" can be written into an
// empty temporary folder. A failed ASSERT here returns only from this helper, not from the calling
// test.
void escribirCreando(const QString& ruta, const QByteArray& b) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(b);
}

// Every file below a folder, as relative paths.
QStringList ficheros(const QString& carpeta) {
  // Hidden files and subfolders are included, so a stray temporary file or folder of files left by
  // the generator shows up in the list. Empty folders do not appear, because only files are
  // listed.
  QStringList r;
  QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) r << QDir(carpeta).relativeFilePath(it.next());
  // Sorted so the list can be compared with an expected list that is also sorted, whatever order
  // the iterator visits files in.
  r.sort();
  return r;
}

// Runs the generator's command entry point with the sources folder first and the output folder
// second, and captures everything it prints into one string for the failure messages.
int ejecutar(const QString& fuentes, const QString& salida, QString* err = nullptr) {
  QString texto;
  QTextStream s(&texto);
  const int rc = datagen::Ejecutar({fuentes, salida}, s);
  // The stream buffers its text, so it must be flushed before the string is copied out; without
  // this the captured error could be empty or cut short.
  s.flush();
  if (err) *err = texto;
  return rc;
}

// Any file the generator would write that differs from the committed copy fails here, and the
// message gives the command that regenerates the committed folder.
TEST(Datagen, LaCarpetaEnviadaEsLaQueGeneranLasFuentes) {
  const QMap<QString, QByteArray> generados = datagen::Generar(FuentesGenerador());
  // Stops an empty result from passing the loop below without checking anything.
  ASSERT_FALSE(generados.isEmpty());
  for (auto it = generados.cbegin(); it != generados.cend(); ++it)
    EXPECT_TRUE(leerOFalta(kEnviados + QLatin1Char('/') + it.key()) == it.value())
        << it.key().toStdString() << " differs from what the generator writes: run sendara_datagen "
        << FuentesGenerador().toStdString() << " " << kEnviados.toStdString();
  // Each language folder must hold all three tables, so a language dropped from the sources cannot
  // pass unnoticed.
  for (const QString& idioma : datagen::kIdiomas)
    for (const char* f : {"textos", "informa_l", "materias_l"})
      EXPECT_TRUE(generados.contains(idioma + QLatin1Char('/') + QLatin1String(f))) << f;
}

TEST(Datagen, EscribeSoloSusFicherosYDejaLosDemas) {
  QTemporaryDir out;
  // Three files are planted before the run: "mapa" and "cas/ajeno" are not the generator's and
  // must survive untouched, and "cas/textos" is one of its files with stale content that must be
  // replaced.
  escribirCreando(out.filePath(QStringLiteral("mapa")), "BM otro fichero");
  escribirCreando(out.filePath(QStringLiteral("cas/ajeno")), "otro");
  escribirCreando(out.filePath(QStringLiteral("cas/textos")), "viejo");
  QString err;
  ASSERT_EQ(ejecutar(FuentesGenerador(), out.path(), &err), 0) << err.toStdString();
  EXPECT_EQ(leerOFalta(out.filePath(QStringLiteral("mapa"))), QByteArray("BM otro fichero"));
  EXPECT_EQ(leerOFalta(out.filePath(QStringLiteral("cas/ajeno"))), QByteArray("otro"));
  // The stale "viejo" content is gone, and the file now matches the committed one.
  EXPECT_EQ(leerOFalta(out.filePath(QStringLiteral("cas/textos"))), leerOFalta(kEnviados + QStringLiteral("/cas/textos")));
  // Nothing else is left behind (no temporary folder).
  QStringList esperados = datagen::Generar(FuentesGenerador()).keys();
  // Expected contents are the generator's own files plus the two planted foreign files. Any extra
  // file, such as a leftover temporary folder, makes the lists differ.
  esperados << QStringLiteral("mapa") << QStringLiteral("cas/ajeno");
  esperados.sort();
  EXPECT_EQ(ficheros(out.path()), esperados);
  // A second run with nothing changed leaves every file as it is.
  ASSERT_EQ(ejecutar(FuentesGenerador(), out.path()), 0);
  EXPECT_EQ(ficheros(out.path()), esperados);
}

TEST(Datagen, AnchosDeLaTablaDeTextosSonLosDeLasCaptions) {
  // Reads the text table with named columns: the caption number "n", the width "ancho", and one
  // column per language.
  const datagen::TablaFuente t = datagen::Fuentes(FuentesGenerador()).tabla(
      QStringLiteral("textos.tsv"), QStringList{QStringLiteral("n"), QStringLiteral("ancho")} + datagen::kIdiomas);
  // The exact number of caption rows the table holds; adding or removing a row in textos.tsv
  // requires changing this count.
  ASSERT_EQ(t.filas.size(), 749);
  for (const datagen::Fila& f : t.filas)
    EXPECT_EQ(f[1].toInt(), AnchoCaption(f[0].toInt())) << "textos.tsv:" << f.linea;
}

// A damaged copy of the sources: the run fails, names the file and line, and writes
// nothing.
struct DanoFuente {
  // Name of the source file to damage, relative to the copied sources folder.
  const char* fichero;
  const char* fila;                             // the row damaged: first line starting with this
  std::function<QString(const QString&)> cambio;  // new text of that line; "" with borrar removes the file
  const char* motivo;                           // part of the message
  // When true the file is deleted instead of edited; fila is then ignored and cambio may be
  // nullptr.
  bool borrar = false;
};

// Lets gtest print a readable parameter (file and expected message) when a case fails.
void PrintTo(const DanoFuente& d, std::ostream* os) { *os << d.fichero << ' ' << d.motivo; }

class DatagenFuenteDanada : public ::testing::TestWithParam<DanoFuente> {};

TEST_P(DatagenFuenteDanada, FallaConFicheroYLineaSinEscribirNada) {
  const DanoFuente& d = GetParam();
  QTemporaryDir fuentes, out;
  // Copies only the top-level files of the sources folder, with no recursion, into a fresh folder
  // so the real sources are never changed.
  for (const QString& f : QDir(FuentesGenerador()).entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(QDir(FuentesGenerador()).filePath(f), fuentes.filePath(f)));
  const QString ruta = fuentes.filePath(QString::fromLatin1(d.fichero));
  int linea = 0;
  if (d.borrar) {
    ASSERT_TRUE(QFile::remove(ruta));
  } else {
    // Splitting and joining on '\n' keeps the rest of the file byte for byte, including a final
    // newline, which becomes an empty last element.
    QStringList lineas = QString::fromUtf8(leerOFalta(ruta)).split(QLatin1Char('\n'));
    // Stops at the first matching line, because linea becomes non-zero. linea is 1-based: a match
    // in element 13 gives linea 14.
    for (int i = 0; i < lineas.size() && linea == 0; ++i)
      if (lineas[i].startsWith(QString::fromUtf8(d.fila))) {
        lineas[i] = d.cambio(lineas[i]);
        linea = i + 1;
      }
    // Fails if no line starts with the prefix, so a case never runs against an unchanged file.
    ASSERT_GT(linea, 0) << d.fila;
    escribirCreando(ruta, lineas.join(QLatin1Char('\n')).toUtf8());
  }
  // A foreign file in the output folder; after the failed run it must be the only file there.
  escribirCreando(out.filePath(QStringLiteral("mapa")), "ajeno");
  QString err;
  EXPECT_NE(ejecutar(fuentes.path(), out.path(), &err), 0);
  // Expected location is "file:line", for example "textos.tsv:14", or just the file name for a
  // deleted file, where linea stays 0.
  const QString donde = QString::fromLatin1(d.fichero) + (linea > 0 ? QLatin1Char(':') + QString::number(linea) : QString());
  EXPECT_TRUE(err.contains(donde)) << err.toStdString() << " does not name " << donde.toStdString();
  EXPECT_TRUE(err.contains(QString::fromUtf8(d.motivo))) << err.toStdString();
  // Nothing was written, not even partially, and the foreign file was not removed.
  EXPECT_EQ(ficheros(out.path()), QStringList{QStringLiteral("mapa")});
}

// Works on a copy because QString::replace changes its object in place. Every occurrence on the
// line is replaced, not just the first.
QString reemplazar(const QString& linea, const char* de, const char* a) {
  QString s = linea;
  return s.replace(QString::fromUtf8(de), QString::fromUtf8(a));
}

// Each case names the file, the prefix of the line to damage, how to change that line, and a
// fragment the error must contain. The last argument gives each case its test name.
INSTANTIATE_TEST_SUITE_P(
    Casos, DatagenFuenteDanada,
    ::testing::Values(
        DanoFuente{"textos.tsv", "13\t", [](const QString& l) { return reemplazar(l, "13\t11\t", "13\t3\t"); },
             "its width is 3"},
        DanoFuente{"textos.tsv", "13\t", [](const QString& l) { return reemplazar(l, "Tancar", "Tancar \xe2\x82\xac"); },
             "not Latin-1"},
        DanoFuente{"textos.tsv", "200\t", [](const QString& l) { return l.section(QLatin1Char('\t'), 0, 4); },
             "6 columns expected, 5 found"},
        DanoFuente{"textos.tsv", "400\t", [](const QString& l) { return reemplazar(l, "400\t", "401\t"); },
             "caption line 400 expected"},
        DanoFuente{"textos.tsv", "172\t", [](const QString&) { return QStringLiteral("172\t0\tx\tx\tx\tx"); },
             "has no caption"},
        DanoFuente{"informa_l.tsv", "13\t", [](const QString& l) { return l.section(QLatin1Char('\t'), 0, 3); },
             "5 columns expected, 4 found"},
        DanoFuente{"informa_l.tsv", "13\t", [](const QString& l) { return reemplazar(l, "13\t", "1A\t"); },
             "is not one or two digits"},
        DanoFuente{"informa_l.tsv", "70\t", [](const QString& l) { return reemplazar(l, "70\t", "00\t"); },
             "only the first 54 lines"},
        DanoFuente{"informa_l.tsv", "13\t", [](const QString& l) { return l + QString(40, QLatin1Char('x')); },
             "the table holds 60"},
        DanoFuente{"materias_l.tsv", "24\t", [](const QString& l) { return l.section(QLatin1Char('\t'), 0, 3) + QLatin1Char('\t'); },
             "is empty while the cas text is not"},
        DanoFuente{"LEEME.txt", "SENDARA", [](const QString& l) { return l + QStringLiteral(" \u2013 muestra"); },
             "not Latin-1"},
        DanoFuente{"ajustes.ini", "Centro=", [](const QString&) { return QStringLiteral("Centro=IES Ribera - Alcal\u00e1"); },
             "only ASCII"},
        DanoFuente{"materias_l.tsv", "", nullptr, "cannot read the source file", true},
        DanoFuente{"cuestion.tsv", "40\t", [](const QString& l) { return reemplazar(l, "40\t8\t5\t", "40\t3\t5\t"); },
             "gives its top answer no points"},
        DanoFuente{"cuestion.tsv", "50\t", [](const QString& l) { return reemplazar(l, "\t3\t", "\t3,15\t"); },
             "group 15 is a study-skill group"},
        DanoFuente{"cuesgm.tsv", "14\t", [](const QString& l) { return reemplazar(l, "14\t1\t9\t", "14\t1\t1\t"); },
             "the second area repeats the first"},
        DanoFuente{"cualidad.tsv", "3\t", [](const QString& l) { return reemplazar(l, "3\t5,7\t", "3\t13\t"); },
             "is not a number from 1 to 12"},
        DanoFuente{"profesio.tsv", "10\t", [](const QString& l) { return reemplazar(l, "\t7\t\t", "\t999\t\t"); },
             "is not a number from 1 to"},
        DanoFuente{"profesio.tsv", "89\t", [](const QString& l) { return reemplazar(l, "\t57\t", "\t13\t"); },
             "belongs to none of the profession's activities"},
        DanoFuente{"fralargas.tsv", "5\t", [](const QString& l) { return reemplazar(l, "5\tSANI\t", "5\tSANX\t"); },
             "is not an activity code"},
        DanoFuente{"fralargas.tsv", "15\t", [](const QString& l) { return reemplazar(l, "15\tINFO\t", "15\tINFO ELEC SANI EDUC SOCI\t"); },
             "1 to 4 activity codes"}), NombrePorValor());

}  // namespace
