#pragma once
// The generator of the shipped data folder.
//
// Sources are UTF-8 files in the source folder (tab-separated tables with a header
// line, '#' comment lines, plain prose). Each output family has one emitter function
// that reads its sources and adds its files to the outputs; Emisores() lists them in
// emission order. Every output line is checked (Latin-1 only, byte capacity after UTF-8
// conversion) and written with CR LF. Nothing is written unless every emitter
// succeeded, and only the generator's own files are replaced in the output folder.
//
// Adding a family: write its source file(s), an emitter `void emitirX(const Fuentes&,
// Salidas&)` in a file of its own, and one row in the list of emisores.cpp.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <list>
#include <span>

namespace datagen {

// Where a value came from: source file (relative to the source folder) and line.
struct Origen {
  QString fichero;
  int linea = 0;
};

// A data error: names the source file and line. Thrown by the emitters.
class ErrorDatos {
 public:
  ErrorDatos(Origen origen, QString mensaje) : origen_(std::move(origen)), mensaje_(std::move(mensaje)) {}
  const Origen& origen() const { return origen_; }
  const QString& mensaje() const { return mensaje_; }
  // "file:line: message" (the line is left out when unknown).
  QString texto() const;

 private:
  Origen origen_;
  QString mensaje_;
};

// The interface languages: folder names in index order.
extern const QStringList kIdiomas;

// One row of a table source.
struct Fila {
  int linea = 0;        // line of the source file
  QStringList campos;   // as many as the header has columns
  const QString& operator[](int i) const { return campos.at(i); }
};

// A tab-separated table: header line with the column names, then rows. Blank lines and
// lines starting with '#' are skipped.
struct TablaFuente {
  QString fichero;
  QList<Fila> filas;
  Origen origen(const Fila& f) const { return {fichero, f.linea}; }
  int columna(const QString& nombre) const;
  QStringList cabecera;
};

class Fuentes {
 public:
  explicit Fuentes(QString carpeta) : carpeta_(std::move(carpeta)) {}
  // The table `nombre`; its header must be exactly `columnas`.
  TablaFuente tabla(const QString& nombre, const QStringList& columnas) const;
  // The lines of a prose file (no line ends), each with its line number from 1.
  QStringList texto(const QString& nombre) const;
  QString ruta(const QString& nombre) const;

 private:
  QString leerUtf8(const QString& nombre) const;
  QString carpeta_;
};

// One generated file: lines of Latin-1 text ended by CR LF.
class Fichero {
 public:
  // capacidad: most UTF-8 bytes a line may take (0: no limit).
  Fichero(QString ruta, int capacidad) : ruta_(std::move(ruta)), capacidad_(capacidad) {}
  // Adds a line; a character outside Latin-1, a control character or a line over the
  // capacity is an error at `origen`.
  void linea(const QString& texto, const Origen& origen);
  // The last line may be empty (for files whose line count is fixed).
  void permitirUltimaVacia() { ultimaVaciaPermitida_ = true; }
  const QString& ruta() const { return ruta_; }
  int numLineas() const { return lineas_.size(); }
  QByteArray bytes() const;
  // Checks the whole file (no empty last line unless allowed).
  void cerrar(const Origen& origen) const;

 private:
  QString ruta_;
  int capacidad_;
  QList<QByteArray> lineas_;
  bool ultimaVaciaPermitida_ = false;
};

class Salidas {
 public:
  // A new output file (path relative to the output folder, '/' separated). The
  // reference stays valid while the outputs exist.
  Fichero& nuevo(const QString& ruta, int capacidad);
  // One new file of the same name in each language folder, in kIdiomas order.
  QList<Fichero*> nuevoEnIdiomas(const QString& nombre, int capacidad);
  // Path -> bytes of every file.
  QMap<QString, QByteArray> contenido() const;

 private:
  std::list<Fichero> ficheros_;
};

using Emisor = void (*)(const Fuentes&, Salidas&);
struct Registro {
  const char* nombre;
  Emisor emitir;
};
// Every emitter, in emission order.
std::span<const Registro> Emisores();

// Text helpers for fixed-column files.
// The text padded with blanks or cut to `ancho` characters.
QString Columna(const QString& texto, int ancho);
// A number right-aligned in `ancho` characters.
QString Derecha(const QString& texto, int ancho);
int BytesUtf8(const QString& s);

// The whole number in column `col` of a row, within desde..hasta; otherwise an error
// naming the source file, line and column.
int EnteroCampo(const TablaFuente& t, const Fila& f, int col, int desde, int hasta);

// The header of a table with one text column per language: `primeras`, then kIdiomas.
QStringList ColumnasIdiomas(const QStringList& primeras);

// Where a language text may have blanks: at neither end, or at its start (they indent
// the line) but not at its end.
enum class Blancos { NingunoEnLosExtremos, SoloAlPrincipio };

// The texts of a row, one per language in kIdiomas order, from column `primera`. A text
// "=" repeats the Castilian one (proper names). A row's texts are empty in every language
// or in none, so the four folders keep the same lines; otherwise, or with blanks where
// `blancos` forbids them, an error at the row.
QStringList Textos(const TablaFuente& t, const Fila& f, int primera,
                   Blancos blancos = Blancos::NingunoEnLosExtremos);

// Runs every emitter; throws ErrorDatos.
QMap<QString, QByteArray> Generar(const QString& carpetaFuentes);
// Writes the files into `carpetaSalida` through a temporary folder inside it; a file
// with the same bytes is left as it is, other files of the folder are never touched.
// Throws ErrorDatos when a file cannot be written.
void Escribir(const QMap<QString, QByteArray>& ficheros, const QString& carpetaSalida);

// The program: args = {source dir, output dir}. Returns the exit status; errors go to err.
int Ejecutar(const QStringList& args, QTextStream& err);

}  // namespace datagen
