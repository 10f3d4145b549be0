// Consistency rows for the captions file, the keyed explanation lines and the settings
// store of the data folder, loaded through the program's readers; and a check that the
// rows catch a damaged copy of the folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <set>
#include <span>

#include "data/consistencia.h"
#include "data/enlace.h"
#include "platform/enlaceweb.h"
#include "support/servicios_falsos.h"
#include "platform/settingsstore.h"

namespace {

// Keys of informa_l that the windows ask for; keys of materias_l that the diagram shows.
const int kClavesInforma[] = {5,  6,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 34, 41, 42, 43,
                              44, 45, 46, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80};
// Each key in these two lists is checked by comprobarClaves as a two-column key, padded by clave.
// Each must then appear on some line of the matching file in every language, in any position and
// any number of times.
const int kClavesMaterias[] = {1, 2, 3, 30, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24};

// Registers the three language files that the rows and copiaConDano work on. FicherosIdioma()
// later returns this list, so copiaConDano copies exactly these three files per language folder.
SENDARA_FICHEROS_IDIOMA({
    {"textos", 75, kMaxLineas},
    {"informa_l", 60, kMaxLineasLom},
    {"materias_l", 60, kMaxLineasLom},
});

// Builds a key as the first two columns of a keyed line: 5 gives " 5" and 34 gives "34". A damaged
// line such as " 3 sin la clave..." therefore carries the key " 3".
QString clave(int k) { return QString::number(k).rightJustified(2, QLatin1Char(' ')); }

// The captions of one language as the start-up reader stores them.
std::unique_ptr<tipoarray2> leerTextos(const CarpetaDatos& c, int idioma) {
  // The array is owned by the returned pointer, and LeerTextos fills it in place.
  auto t = std::make_unique<tipoarray2>();
  LeerTextos(c.rutaIdioma(idioma, QStringLiteral("textos")), *t);
  return t;
}

// Pairs a file's lines with the count the reader gives back. Lines are used from index 1 up to
// cuenta.
struct Lom {
  std::unique_ptr<aLom> lineas = std::make_unique<aLom>();
  // Starts at 0, so every loop over 1..cuenta runs zero times unless the reader sets the count.
  int cuenta = 0;
};
Lom leerLom(const CarpetaDatos& c, int idioma, const char* fichero) {
  Lom l;
  // The line width passed here is AnchoLinea, not the per-file value given in
  // SENDARA_FICHEROS_IDIOMA.
  LeerLineasLom(c.rutaIdioma(idioma, QString::fromLatin1(fichero)), *l.lineas, l.cuenta, AnchoLinea);
  return l;
}

// The keyed files: same key on every line in the four languages, every key asked for
// present in each language.
void comprobarClaves(const CarpetaDatos& c, QStringList& fallos, const char* fichero, std::span<const int> claves) {
  // Messages the readers raise while con is alive are collected in falsos.mensajes. They are added
  // to the failures at the end of the function.
  platform::ServiciosFalsos falsos;
  platform::ConServicios con(falsos);
  // Language 0 (cas) is read once and used as the reference for the other three.
  const Lom cas = leerLom(c, 0, fichero);
  for (int i = 0; i < 4; ++i) {
    // For language 0 an empty Lom is built instead of reading cas a second time, and esta then
    // refers to cas.
    const Lom l = i == 0 ? Lom{} : leerLom(c, i, fichero);
    const Lom& esta = i == 0 ? cas : l;
    // The folder name already ends with its separator, so this gives a path such as
    // "galego/informa_l".
    const QString nombre = QString::fromLatin1(CarpetasIdioma[i]) + QString::fromLatin1(fichero);
    // Keys are compared only up to the shorter of the two counts. A file with fewer lines than cas
    // is not reported here.
    if (i > 0)
      for (int n = 1; n <= qMin(esta.cuenta, cas.cuenta); ++n)
        if ((*esta.lineas)[n].str().left(2) != (*cas.lineas)[n].str().left(2))
          fallos << QStringLiteral("%1:%2 has the key \"%3\", cas has \"%4\"")
                        .arg(nombre)
                        .arg(n)
                        .arg((*esta.lineas)[n].str().left(2), (*cas.lineas)[n].str().left(2));
    // A set is used, so a key repeated on several lines counts once. Only absence is a failure.
    std::set<QString> presentes;
    for (int n = 1; n <= esta.cuenta; ++n) presentes.insert((*esta.lineas)[n].str().left(2));
    for (int k : claves)
      if (!presentes.count(clave(k))) fallos << QStringLiteral("%1: no line with the key \"%2\"").arg(nombre, clave(k));
  }
  fallos << falsos.mensajes;
}

// Each row is a name plus a check that appends one message per fault. The test at the end looks
// rows up by these names with InvariantePorNombre.
SENDARA_INVARIANTES({
    {"TextosTienenSusLineasYCabenEnSuAncho",
     [](const CarpetaDatos& c, QStringList& fallos) {
       platform::ServiciosFalsos falsos;
       platform::ConServicios con(falsos);
       for (int i = 0; i < 4; ++i) {
         const QString rel = QString::fromLatin1(CarpetasIdioma[i]) + QStringLiteral("textos");
         // The raw line count of every language must equal kLineasTextos, independent of what the
         // reader keeps.
         if (c.crudas(rel).size() != kLineasTextos)
           fallos << QStringLiteral("%1 has %2 lines, not %3").arg(rel).arg(c.crudas(rel).size()).arg(kLineasTextos);
         const auto t = leerTextos(c, i);
         for (int n = 1; n <= kLineasTextos; ++n) {
           const QString& s = (*t)[n];
           // Empty lines pass whatever their caption width is. Only lines that hold text are
           // checked.
           if (s.isEmpty()) continue;
           // Only caption lines carry a text, and no caption is cut by its width.
           if (AnchoCaption(n) == 0)
             fallos << QStringLiteral("%1:%2 has no caption but holds \"%3\"").arg(rel).arg(n).arg(s);
           else if (platform::BytesUtf8(s) > AnchoCaption(n))
             fallos << QStringLiteral("%1:%2 \"%3\" takes %4 bytes, its caption keeps %5")
                           .arg(rel)
                           .arg(n)
                           .arg(s)
                           .arg(platform::BytesUtf8(s))
                           .arg(AnchoCaption(n));
         }
       }
       // Messages raised while reading (for example about a missing file) also make the row fail.
       fallos << falsos.mensajes;
     }},
    {"TextosConTextoEnLasMismasLineasEnLosCuatroIdiomas",
     [](const CarpetaDatos& c, QStringList& fallos) {
       platform::ServiciosFalsos falsos;
       platform::ConServicios con(falsos);
       const auto cas = leerTextos(c, 0);
       for (int i = 1; i < 4; ++i) {
         const auto t = leerTextos(c, i);
         for (int n = 1; n <= kLineasTextos; ++n)
           if ((*t)[n].isEmpty() != (*cas)[n].isEmpty())
             fallos << QStringLiteral("%1textos:%2 is %3 while cas's is not")
                           .arg(QString::fromLatin1(CarpetasIdioma[i]))
                           .arg(n)
                           .arg((*t)[n].isEmpty() ? QStringLiteral("empty") : QStringLiteral("given"));
       }
       fallos << falsos.mensajes;
     }},
    {"InformaLineasFijasYClaves",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // The key check runs first. Its failures and the fixed-line failures below go into the same
       // list.
       comprobarClaves(c, fallos, "informa_l", kClavesInforma);
       platform::ServiciosFalsos falsos;
       platform::ConServicios con(falsos);
       for (int i = 0; i < 4; ++i) {
         const Lom l = leerLom(c, i, "informa_l");
         const QString nombre = QString::fromLatin1(CarpetasIdioma[i]) + QStringLiteral("informa_l");
         // The fixed lines carry a key nobody asks for; their text starts at column 4.
         for (int n = 1; n <= qMin(l.cuenta, kFijasInforma); ++n) {
           const QString& s = (*l.lineas)[n];
           // Requires the key "00" followed by a blank. A fixed line starting "00" with no blank
           // after it fails here.
           if (!s.startsWith(QStringLiteral("00 ")))
             fallos << QStringLiteral("%1:%2 must begin with \"00 \"").arg(nombre).arg(n);
           if (n != 50 && platform::TrimPas(s.mid(3)).isEmpty())
             fallos << QStringLiteral("%1:%2 is a fixed line without text").arg(nombre).arg(n);
         }
         // Past the fixed block, any line starting with "00" fails, with or without a blank after
         // it.
         for (int n = kFijasInforma + 1; n <= l.cuenta; ++n)
           if ((*l.lineas)[n].str().startsWith(QStringLiteral("00")))
             fallos << QStringLiteral("%1:%2 carries the fixed lines' key").arg(nombre).arg(n);
         // A file with kFijasInforma lines or fewer fails, even when every fixed line is correct.
         if (l.cuenta <= kFijasInforma) fallos << nombre + QStringLiteral(": only the fixed lines");
       }
       fallos << falsos.mensajes;
     }},
    {"MateriasClaves",
     [](const CarpetaDatos& c, QStringList& fallos) { comprobarClaves(c, fallos, "materias_l", kClavesMaterias); }},
    {"AjustesConIdiomaYCentro",
     [](const CarpetaDatos& c, QStringList& fallos) {
       platform::SettingsStore s(c.ruta(QStringLiteral("ajustes.ini")));
       // A failed read is reported, but the field checks below still run on whatever the store
       // holds after the attempt.
       if (!s.leer()) fallos << QStringLiteral("ajustes.ini cannot be read");
       if (s.idioma != 0) fallos << QStringLiteral("ajustes.ini: language %1, not 0").arg(s.idioma);
       if (s.centro.isEmpty()) fallos << QStringLiteral("ajustes.ini: no centre name");
       if (!s.animacion) fallos << QStringLiteral("ajustes.ini: animated start off");
     }},
    {"EnlaceDelCentroEsUnaWeb",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // The setup tool shows the first line of ln and opens it only as a web address.
       QFile f(c.ruta(QStringLiteral("ln")));
       if (!f.open(QIODevice::ReadOnly)) {
         fallos << QStringLiteral("ln cannot be read");
         // Returning here keeps the failure list to the single "cannot be read" message.
         return;
       }
       // Only the first line is used. It is read as Latin-1 and trimmed before the address check.
       const QString enlace = platform::TrimPas(QString::fromLatin1(f.readLine()));
       if (!platform::DireccionWeb(enlace).startsWith(QStringLiteral("https://")))
         fallos << QStringLiteral("ln: \"%1\" is not an https address").arg(enlace);
     }},
});

// The rows must catch a damaged folder: each case damages one line of a fresh copy of
// the shipped language files and names the row that has to fail.
class ConsistenciaDetectaDanos : public ::testing::Test {
 protected:
  // A copy of the language files with line n (from 1) of one file replaced, or removed
  // when `nueva` is null.
  static std::unique_ptr<QTemporaryDir> copiaConDano(const QString& fichero, int n, const char* nueva) {
    // QTemporaryDir removes its folder when destroyed, so the copy lasts as long as the returned
    // pointer.
    auto dir = std::make_unique<QTemporaryDir>();
    for (int i = 0; i < 4; ++i)
      for (const FicheroIdioma& f : FicherosIdioma()) {
        const QString rel = QString::fromLatin1(CarpetasIdioma[i]) + QString::fromLatin1(f.nombre);
        QDir().mkpath(dir->filePath(QString::fromLatin1(CarpetasIdioma[i])));
        // EXPECT rather than ASSERT: a failed copy is recorded and the copying goes on with the
        // remaining files.
        EXPECT_TRUE(QFile::copy(QStringLiteral(SENDARA_DATA_DIR "/") + rel, dir->filePath(rel))) << rel.toStdString();
      }
    QFile f(dir->filePath(fichero));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting on '\n' leaves each line's '\r' in place. A file that ends in "\r\n" yields a
    // final empty element, and join restores that ending.
    QList<QByteArray> lineas = f.readAll().split('\n');
    f.close();
    // n counts from 1, so element n-1 is replaced or removed. A replacement gets "\r" appended so
    // that it keeps the CRLF ending of its neighbours.
    if (nueva)
      lineas[n - 1] = QByteArray(nueva) + "\r";
    else
      lineas.removeAt(n - 1);
    // The file is reopened truncated and rewritten with the joined lines. It closes when f leaves
    // scope, before the caller reads it.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lineas.join('\n'));
    return dir;
  }
};

TEST_F(ConsistenciaDetectaDanos, CadaDanoLoDetectaSuFila) {
  struct Caso {
    const char* fichero;
    int linea;
    const char* nueva;  // null: the line is removed
    const char* fila;
  } casos[] = {
      {"galego/informa_l", 100, nullptr, "MismoNumeroDeLineasEnLosCuatroIdiomas"},
      {"euskera/informa_l", 60, "99 otra clave", "InformaLineasFijasYClaves"},
      {"cas/informa_l", 3, " 3 sin la clave de las fijas", "InformaLineasFijasYClaves"},
      {"catVal/materias_l", 2, "77-clave que no existe en cas", "MateriasClaves"},
      {"cas/textos", 172, "Texto en una linea sin caption", "TextosTienenSusLineasYCabenEnSuAncho"},
      {"cas/textos", 13, "Cerrar la ventana", "TextosTienenSusLineasYCabenEnSuAncho"},
      {"galego/textos", 19, "", "TextosConTextoEnLasMismasLineasEnLosCuatroIdiomas"},
      {"catVal/textos", 20, "Gu\xc3\xa0rdar", "Latin1SinDobleCodificacionYConCRLF"},
      {"cas/materias_l", 5, "  Una linea de materias mucho mas larga que los sesenta bytes de la tabla",
       "LineasDentroDeLaCapacidadYDelLimite"},
  };
  for (const Caso& c : casos) {
    // Each case gets its own fresh copy, so only one line differs from the shipped files when its
    // row runs.
    const auto dir = copiaConDano(QString::fromLatin1(c.fichero), c.linea, c.nueva);
    const CarpetaDatos carpeta(dir->path());
    // A case passes when the named row returns at least one message for the damaged folder,
    // whatever the message says.
    EXPECT_FALSE(Comprobar(InvariantePorNombre(QString::fromLatin1(c.fila)), carpeta).isEmpty())
        << c.fichero << ":" << c.linea << " not caught by " << c.fila;
  }
}

}  // namespace
