// The consistency suite: registries, the checks shared by every language file, and the
// parameterised test that runs each registered row over the shipped data folder.

#include "data/consistencia.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/enlace.h"
#include "platform/texto.h"

// The root is made to end in '/', so ruta can join a relative path by plain concatenation: "datos"
// becomes "datos/", while "datos/" stays as given.
CarpetaDatos::CarpetaDatos(QString raiz) : raiz_(std::move(raiz)) {
  if (!raiz_.endsWith(QLatin1Char('/'))) raiz_ += QLatin1Char('/');
}

// CarpetasIdioma is indexed directly with no range check, so idioma must be one of the valid
// language indexes 0..3.
QString CarpetaDatos::rutaIdioma(int idioma, const QString& fichero) const {
  return ruta(QString::fromLatin1(CarpetasIdioma[idioma]) + fichero);
}

bool CarpetaDatos::existe(const QString& relativa) const { return QFileInfo(ruta(relativa)).isFile(); }

// Each relative path is read at most once per folder object, with 100000 passed as the reader's
// bound. Later calls return the kept list even if the file has changed on disk. A missing or
// unreadable file is kept as an empty list and is not read again.
const QList<QByteArray>& CarpetaDatos::crudas(const QString& relativa) const {
  auto it = cache_.find(relativa);
  if (it == cache_.end())
    it = cache_.insert(relativa, platform::LeerLineasCrudas(ruta(relativa), 100000).value_or(QList<QByteArray>()));
  return *it;
}

// Unlike crudas, this reads the file anew on every call and keeps nothing. A file that cannot be
// opened gives an empty array, the same as an empty file.
QByteArray CarpetaDatos::bytes(const QString& relativa) const {
  QFile f(ruta(relativa));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void PrintTo(const Invariante& i, std::ostream* os) { *os << i.nombre; }

QString RelativaIdioma(int idioma, const char* fichero) {
  return QString::fromLatin1(CarpetasIdioma[idioma]) + QString::fromLatin1(fichero);
}

// Each line is split on ';' and each field is trimmed and passed to toInt, so an empty or
// non-numeric field becomes 0. For example, "3; 7;x" gives {3, 7, 0}, and a trailing ';' adds one
// more 0.
QList<QList<int>> Registros(const CarpetaDatos& c, const char* fichero) {
  QList<QList<int>> r;
  for (const QByteArray& l : c.crudas(QString::fromLatin1(fichero))) {
    QList<int> v;
    for (const QByteArray& campo : l.split(';')) v << campo.trimmed().toInt();
    r << v;
  }
  return r;
}

namespace {

// The registry is a function-local static, built on first call, so registrations run from static
// initialisers in any file find it ready.
std::vector<Invariante>& registroInvariantes() {
  static std::vector<Invariante> r;
  return r;
}

std::vector<FicheroIdioma>& registroFicheros() {
  static std::vector<FicheroIdioma> r;
  return r;
}

// Rows shared by every registered language file.
SENDARA_INVARIANTES({
    {"FicherosDeIdiomaEnLosCuatroIdiomas",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // Every registered file is looked for in all four language folders, and each one missing
       // adds its own message.
       for (const FicheroIdioma& f : FicherosIdioma())
         for (int i = 0; i < 4; ++i)
           if (!c.existe(RelativaIdioma(i, f.nombre))) fallos << RelativaIdioma(i, f.nombre) + QStringLiteral(" is missing");
     }},
    {"MismoNumeroDeLineasEnLosCuatroIdiomas",
     [](const CarpetaDatos& c, QStringList& fallos) {
       for (const FicheroIdioma& f : FicherosIdioma()) {
         // Language 0 is the reference, so one message is added for each other language whose line
         // count differs from it.
         const auto n0 = c.crudas(RelativaIdioma(0, f.nombre)).size();
         for (int i = 1; i < 4; ++i)
           if (c.crudas(RelativaIdioma(i, f.nombre)).size() != n0)
             fallos << QStringLiteral("%1 has %2 lines, %3 has %4")
                           .arg(RelativaIdioma(i, f.nombre))
                           .arg(c.crudas(RelativaIdioma(i, f.nombre)).size())
                           .arg(RelativaIdioma(0, f.nombre))
                           .arg(n0);
       }
     }},
    {"LineasDentroDeLaCapacidadYDelLimite",
     [](const CarpetaDatos& c, QStringList& fallos) {
       for (const FicheroIdioma& f : FicherosIdioma())
         for (int i = 0; i < 4; ++i) {
           const QString rel = RelativaIdioma(i, f.nombre);
           const auto& lineas = c.crudas(rel);
           // Two bounds are checked. The line count is compared with maxLineas. Each line's size
           // is measured after converting from Latin-1 to UTF-8, since an accented Latin-1 byte
           // takes two UTF-8 bytes: "Ciències" is 8 bytes stored but 9 in the table. Line numbers
           // in the messages start at 1.
           if (lineas.size() > f.maxLineas)
             fallos << QStringLiteral("%1: %2 lines, at most %3").arg(rel).arg(lineas.size()).arg(f.maxLineas);
           for (int n = 0; n < lineas.size(); ++n) {
             const int bytes = platform::BytesUtf8(Latin1AUtf8(lineas.at(n)));
             if (bytes > f.capacidad)
               fallos << QStringLiteral("%1:%2 takes %3 bytes, the table keeps %4")
                             .arg(rel)
                             .arg(n + 1)
                             .arg(bytes)
                             .arg(f.capacidad);
           }
         }
     }},
    {"Latin1SinDobleCodificacionYConCRLF",
     [](const CarpetaDatos& c, QStringList& fallos) {
       for (const FicheroIdioma& f : FicherosIdioma())
         for (int i = 0; i < 4; ++i) {
           const QString rel = RelativaIdioma(i, f.nombre);
           const QByteArray b = c.bytes(rel);
           // UTF-8 stored by mistake shows as a lead byte 0xC2/0xC3 followed by a
           // continuation byte ("Ã©" when read as Latin-1).
           for (qsizetype k = 0; k + 1 < b.size(); ++k) {
             // Only the first suspicious pair in a file is reported; the break stops the scan
             // there.
             const auto a = static_cast<unsigned char>(b[k]), s = static_cast<unsigned char>(b[k + 1]);
             if ((a == 0xC2 || a == 0xC3) && s >= 0x80 && s <= 0xBF) {
               fallos << QStringLiteral("%1: UTF-8 bytes at offset %2").arg(rel).arg(k);
               break;
             }
           }
           // Every LF and every CR must belong to a CR LF pair. A lone LF makes the first count
           // differ and a lone CR the second. A file without any line end passes.
           if (b.count('\n') != b.count("\r\n") || b.count('\r') != b.count("\r\n"))
             fallos << rel + QStringLiteral(": lines must end with CR LF");
         }
     }},
});

}  // namespace

// Rows are appended in registration order. The running total that is returned only serves to
// initialise the static int the macro declares.
int RegistrarInvariantes(std::initializer_list<Invariante> filas) {
  registroInvariantes().insert(registroInvariantes().end(), filas.begin(), filas.end());
  return static_cast<int>(registroInvariantes().size());
}

int RegistrarFicherosIdioma(std::initializer_list<FicheroIdioma> filas) {
  registroFicheros().insert(registroFicheros().end(), filas.begin(), filas.end());
  return static_cast<int>(registroFicheros().size());
}

const std::vector<Invariante>& Invariantes() { return registroInvariantes(); }
const std::vector<FicheroIdioma>& FicherosIdioma() { return registroFicheros(); }

QStringList Comprobar(const Invariante& inv, const CarpetaDatos& carpeta) {
  QStringList fallos;
  inv.comprobar(carpeta, fallos);
  return fallos;
}

// The rows are searched by name one by one. An unknown name records a non-fatal failure and
// returns an empty row whose check adds nothing, so the caller carries on.
const Invariante& InvariantePorNombre(const QString& nombre) {
  for (const Invariante& i : Invariantes())
    if (QLatin1String(i.nombre) == nombre) return i;
  ADD_FAILURE() << "no consistency row named " << nombre.toStdString();
  static const Invariante vacia{"", [](const CarpetaDatos&, QStringList&) {}};
  return vacia;
}

namespace {

class ConsistenciaDatos : public ::testing::TestWithParam<Invariante> {};

// The folder is built once and shared by every case, so each file read through crudas serves all
// the rows. Shared state is reset before and after each case, so a row that loads tables into the
// program's globals neither sees nor leaves another row's data.
TEST_P(ConsistenciaDatos, SeCumple) {
  static const CarpetaDatos carpeta(QStringLiteral(SENDARA_DATA_DIR));
  ReiniciarEstadoCompartido();
  const QStringList fallos = Comprobar(GetParam(), carpeta);
  // At most 40 failure lines go into the message.
  EXPECT_TRUE(fallos.isEmpty()) << fallos.mid(0, 40).join(QLatin1Char('\n')).toStdString();
  ReiniciarEstadoCompartido();
}

// Each case is named after its row's nombre, so two rows with the same name would give clashing
// test names.
INSTANTIATE_TEST_SUITE_P(CarpetaEnviada, ConsistenciaDatos, ::testing::ValuesIn(Invariantes()),
                         [](const ::testing::TestParamInfo<Invariante>& i) { return std::string(i.param.nombre); });

}  // namespace
