#pragma once
// Consistency checks of a data folder, run over the shipped sendara21_22/.
//
// Each check is a row (an Invariante) registered from any test file with
// SENDARA_INVARIANTES({...}); every row becomes one test case of the suite
// CarpetaEnviada/ConsistenciaDatos. Language-folder files are registered with
// SENDARA_FICHEROS_IDIOMA({...}): the shared rows then check that each of them exists
// in the four language folders with the same line count, within its line bound and its
// byte capacity, and without doubly encoded text.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <vector>

// A data folder read from disk; raw lines are read once and kept.
class CarpetaDatos {
 public:
  explicit CarpetaDatos(QString raiz);
  // Path of a file of the folder ("cas/textos", "lu1").
  QString ruta(const QString& relativa) const { return raiz_ + relativa; }
  // Path of a language file for language index 0..3.
  QString rutaIdioma(int idioma, const QString& fichero) const;
  bool existe(const QString& relativa) const;
  // Raw Latin-1 lines of the file (the program's line splitting); empty when missing.
  const QList<QByteArray>& crudas(const QString& relativa) const;
  // The whole file as stored.
  QByteArray bytes(const QString& relativa) const;

 private:
  QString raiz_;
  mutable QMap<QString, QList<QByteArray>> cache_;
};

struct Invariante {
  const char* nombre;  // letters, digits and '_' only (it names the test case)
  std::function<void(const CarpetaDatos&, QStringList& fallos)> comprobar;
};
// A row prints as its name (failure messages, the case's parameter).
void PrintTo(const Invariante& i, std::ostream* os);

struct FicheroIdioma {
  const char* nombre;  // file name inside each language folder
  int capacidad;       // most UTF-8 bytes a stored line keeps (the reader's table)
  int maxLineas;       // the reader's bound
};

// A language file's path relative to the data folder, for language index 0..3.
QString RelativaIdioma(int idioma, const char* fichero);

// The ";" records of a root number table (empty when the file is not there).
QList<QList<int>> Registros(const CarpetaDatos& c, const char* fichero);

int RegistrarInvariantes(std::initializer_list<Invariante> filas);
int RegistrarFicherosIdioma(std::initializer_list<FicheroIdioma> filas);
const std::vector<Invariante>& Invariantes();
const std::vector<FicheroIdioma>& FicherosIdioma();

// Runs one row over a folder and returns what failed (empty: the row holds).
QStringList Comprobar(const Invariante& inv, const CarpetaDatos& carpeta);
// The row with that name (tests of the checks themselves).
const Invariante& InvariantePorNombre(const QString& nombre);

#define SENDARA_CONCAT2(a, b) a##b
#define SENDARA_CONCAT(a, b) SENDARA_CONCAT2(a, b)
#define SENDARA_INVARIANTES(...) \
  static const int SENDARA_CONCAT(invariantes_, __LINE__) = RegistrarInvariantes(__VA_ARGS__)
#define SENDARA_FICHEROS_IDIOMA(...) \
  static const int SENDARA_CONCAT(ficherosIdioma_, __LINE__) = RegistrarFicherosIdioma(__VA_ARGS__)
