// The generator's frame: sources, checked output files, writing into the folder.

#include "tools/datagen/datagen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace datagen {

// Order matters: index 0, "cas", is the Castilian column that "=" copies in Textos.
const QStringList kIdiomas = {QStringLiteral("cas"), QStringLiteral("catVal"), QStringLiteral("galego"),
                              QStringLiteral("euskera")};

QString ErrorDatos::texto() const {
  QString s = origen_.fichero;
  if (origen_.linea > 0) s += QLatin1Char(':') + QString::number(origen_.linea);
  return s.isEmpty() ? mensaje_ : s + QStringLiteral(": ") + mensaje_;
}

// Counts UTF-8 bytes, not characters: "é" is one character but two bytes.
int BytesUtf8(const QString& s) { return static_cast<int>(s.toUtf8().size()); }

// The third argument true cuts longer texts to ancho characters; Derecha does the same.
QString Columna(const QString& texto, int ancho) { return texto.leftJustified(ancho, QLatin1Char(' '), true); }

QString Derecha(const QString& texto, int ancho) { return texto.rightJustified(ancho, QLatin1Char(' '), true); }

// ---------------------------------------------------------------------------
// Sources
// ---------------------------------------------------------------------------

QString Fuentes::ruta(const QString& nombre) const { return QDir(carpeta_).filePath(nombre); }

QString Fuentes::leerUtf8(const QString& nombre) const {
  QFile f(ruta(nombre));
  if (!f.open(QIODevice::ReadOnly))
    throw ErrorDatos({nombre, 0}, QStringLiteral("cannot read the source file (%1)").arg(f.errorString()));
  const QByteArray bytes = f.readAll();
  // Report the line of the first byte that is not UTF-8.
  QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  int linea = 1;
  qsizetype inicio = 0;
  QString todo;
  // Decoding one line at a time lets an error carry its line number. A '\n' byte never occurs
  // inside a multi-byte UTF-8 sequence, so the stateless decoder is never split mid-character. The
  // <= also decodes the piece after the last newline. For "a\n", the second pass decodes an empty
  // piece at offset 2 and stops.
  while (inicio <= bytes.size()) {
    qsizetype fin = bytes.indexOf('\n', inicio);
    if (fin < 0) fin = bytes.size();
    QString parte = dec.decode(bytes.mid(inicio, fin - inicio));
    if (dec.hasError()) throw ErrorDatos({nombre, linea}, QStringLiteral("the line is not valid UTF-8"));
    todo += parte;
    // A '\n' is added back only where one was found, so the decoded text keeps the file's exact
    // line ends.
    if (fin < bytes.size()) todo += QLatin1Char('\n');
    inicio = fin + 1;
    ++linea;
  }
  // A leading byte order mark is dropped after decoding.
  if (todo.startsWith(QChar(0xFEFF))) todo.remove(0, 1);
  return todo;
}

QStringList Fuentes::texto(const QString& nombre) const {
  QString t = leerUtf8(nombre);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lineas = t.split(QLatin1Char('\n'));
  // Only one trailing empty element is removed, the one after the final newline. "a\nb\n" gives
  // two lines, "a\n\n" gives "a" and "".
  if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
  return lineas;
}

int TablaFuente::columna(const QString& nombre) const { return cabecera.indexOf(nombre); }

TablaFuente Fuentes::tabla(const QString& nombre, const QStringList& columnas) const {
  const QStringList lineas = texto(nombre);
  TablaFuente t;
  t.fichero = nombre;
  bool conCabecera = false;
  for (int i = 0; i < lineas.size(); ++i) {
    QString l = lineas.at(i);
    // texto only turns CR LF into LF, so a last line ending in a lone '\r' still has it here.
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    const int num = i + 1;
    // Before the header, whitespace-only lines and '#' lines are skipped. The first other line
    // must be the header, matched exactly in names, order and case.
    if (!conCabecera) {
      if (l.trimmed().isEmpty() || l.startsWith(QLatin1Char('#'))) continue;
      t.cabecera = l.split(QLatin1Char('\t'));
      if (t.cabecera != columnas)
        throw ErrorDatos({nombre, num}, QStringLiteral("the header must be: %1").arg(columnas.join(QStringLiteral(" | "))));
      conCabecera = true;
      continue;
    }
    // After the header only truly empty lines are skipped. A line of blanks becomes a one-field
    // row and fails the column count unless the table has one column.
    if (l.isEmpty() || l.startsWith(QLatin1Char('#'))) continue;
    Fila f;
    f.linea = num;
    f.campos = l.split(QLatin1Char('\t'));
    // For example, with three columns, "a\tb" throws "3 columns expected, 2 found".
    if (f.campos.size() != columnas.size())
      throw ErrorDatos({nombre, num}, QStringLiteral("%1 columns expected, %2 found")
                                          .arg(columnas.size())
                                          .arg(f.campos.size()));
    t.filas.append(f);
  }
  // An empty file or one with only comments also ends here.
  if (!conCabecera) throw ErrorDatos({nombre, 0}, QStringLiteral("the table has no header line"));
  return t;
}

// ---------------------------------------------------------------------------
// Output files
// ---------------------------------------------------------------------------

void Fichero::linea(const QString& texto, const Origen& origen) {
  // Each UTF-16 unit is checked. A character outside the basic plane fails at its high surrogate,
  // and the quoted text then includes both halves.
  for (int i = 0; i < texto.size(); ++i) {
    const char16_t c = texto.at(i).unicode();
    if (c > 0xFF)
      throw ErrorDatos(origen, QStringLiteral("%1: the character '%2' (U+%3) is not Latin-1")
                                   .arg(ruta_, texto.mid(i, texto.at(i).isHighSurrogate() ? 2 : 1))
                                   .arg(static_cast<int>(c), 4, 16, QLatin1Char('0')));
    // Rejects C0 controls, tab included, DEL and the C1 range 0x80 to 0x9F.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
      throw ErrorDatos(origen, QStringLiteral("%1: control character U+%2 in the text")
                                   .arg(ruta_)
                                   .arg(static_cast<int>(c), 4, 16, QLatin1Char('0')));
  }
  // The capacity is measured in UTF-8 even though the file stores Latin-1. For example, "año" is 3
  // Latin-1 bytes but 4 UTF-8 bytes, so it fails with capacity 3.
  if (capacidad_ > 0 && BytesUtf8(texto) > capacidad_)
    throw ErrorDatos(origen, QStringLiteral("%1: \"%2\" takes %3 bytes in UTF-8, the table holds %4")
                                 .arg(ruta_, texto)
                                 .arg(BytesUtf8(texto))
                                 .arg(capacidad_));
  // Lossless, since every character was checked to be at most 0xFF.
  lineas_.append(texto.toLatin1());
}

void Fichero::cerrar(const Origen& origen) const {
  if (lineas_.isEmpty()) throw ErrorDatos(origen, QStringLiteral("%1: no lines").arg(ruta_));
  // trimmed() makes a last line of only blanks count as empty too.
  if (!ultimaVaciaPermitida_ && lineas_.last().trimmed().isEmpty())
    throw ErrorDatos(origen, QStringLiteral("%1: the last line is empty").arg(ruta_));
}

QByteArray Fichero::bytes() const {
  QByteArray b;
  for (const QByteArray& l : lineas_) {
    b += l;
    // Every line, the last included, ends with CR LF.
    b += "\r\n";
  }
  return b;
}

Fichero& Salidas::nuevo(const QString& ruta, int capacidad) {
  // A linear search over the files made so far. std::list keeps earlier references valid when a
  // new element is added.
  for (const Fichero& f : ficheros_)
    if (f.ruta() == ruta) throw ErrorDatos({}, QStringLiteral("%1 is generated twice").arg(ruta));
  return ficheros_.emplace_back(ruta, capacidad);
}

QList<Fichero*> Salidas::nuevoEnIdiomas(const QString& nombre, int capacidad) {
  QList<Fichero*> r;
  // For example, "x.txt" gives cas/x.txt, catVal/x.txt, galego/x.txt and euskera/x.txt, as
  // pointers into the list.
  for (const QString& idioma : kIdiomas) r.append(&nuevo(idioma + QLatin1Char('/') + nombre, capacidad));
  return r;
}

QMap<QString, QByteArray> Salidas::contenido() const {
  QMap<QString, QByteArray> m;
  for (const Fichero& f : ficheros_) m.insert(f.ruta(), f.bytes());
  return m;
}

// ---------------------------------------------------------------------------
// Running
// ---------------------------------------------------------------------------

QMap<QString, QByteArray> Generar(const QString& carpetaFuentes) {
  if (!QFileInfo(carpetaFuentes).isDir())
    throw ErrorDatos({carpetaFuentes, 0}, QStringLiteral("the source folder does not exist"));
  const Fuentes fuentes(carpetaFuentes);
  Salidas salidas;
  // Emitters run in list order. The first ErrorDatos leaves through here, so nothing is returned
  // and nothing is written.
  for (const Registro& r : Emisores()) r.emitir(fuentes, salidas);
  return salidas.contenido();
}

namespace {

// A file that cannot be opened gives an empty array with *existe false.
QByteArray leerTodo(const QString& ruta, bool* existe) {
  QFile f(ruta);
  *existe = f.open(QIODevice::ReadOnly);
  return *existe ? f.readAll() : QByteArray();
}

}  // namespace

void Escribir(const QMap<QString, QByteArray>& ficheros, const QString& carpetaSalida) {
  QDir salida(carpetaSalida);
  if (!salida.mkpath(QStringLiteral(".")))
    throw ErrorDatos({carpetaSalida, 0}, QStringLiteral("cannot create the output folder"));
  // Everything is first written into a temporary folder inside the output folder (same
  // file system), then each file is moved into place.
  QTemporaryDir temp(salida.filePath(QStringLiteral(".datagen-XXXXXX")));
  if (!temp.isValid()) throw ErrorDatos({carpetaSalida, 0}, QStringLiteral("cannot create a temporary folder"));
  QStringList aMover;
  for (auto it = ficheros.cbegin(); it != ficheros.cend(); ++it) {
    bool existe = false;
    // Both tests are needed: an empty generated file would otherwise equal the empty array
    // returned for a missing one and never be created.
    if (leerTodo(salida.filePath(it.key()), &existe) == it.value() && existe) continue;
    const QString tmp = QDir(temp.path()).filePath(it.key());
    // Creates subfolders such as cas/ inside the temporary folder.
    QDir().mkpath(QFileInfo(tmp).absolutePath());
    QFile f(tmp);
    if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size() || !f.flush())
      throw ErrorDatos({it.key(), 0}, QStringLiteral("cannot write the file (%1)").arg(f.errorString()));
    f.close();
    aMover.append(it.key());
  }
  // Moves start only after every changed file is written. A failure partway leaves the files
  // already moved in place.
  for (const QString& r : aMover) {
    const QString destino = salida.filePath(r);
    if (!QDir().mkpath(QFileInfo(destino).absolutePath()))
      throw ErrorDatos({r, 0}, QStringLiteral("cannot create its folder"));
    // QFile::rename does not overwrite an existing file, so the old one is removed first.
    if (QFileInfo::exists(destino) && !QFile::remove(destino))
      throw ErrorDatos({r, 0}, QStringLiteral("cannot replace the file"));
    if (!QFile::rename(QDir(temp.path()).filePath(r), destino))
      throw ErrorDatos({r, 0}, QStringLiteral("cannot move the file into place"));
  }
}

int Ejecutar(const QStringList& args, QTextStream& err) {
  // Exit status is 2 for usage, 1 for a data or write error, and 0 on success.
  if (args.size() != 2) {
    err << "usage: sendara_datagen <source dir> <output dir>\n";
    return 2;
  }
  try {
    const QMap<QString, QByteArray> ficheros = Generar(args.at(0));
    Escribir(ficheros, args.at(1));
  } catch (const ErrorDatos& e) {
    err << "sendara_datagen: " << e.texto() << "\n";
    return 1;
  }
  return 0;
}

int EnteroCampo(const TablaFuente& t, const Fila& f, int col, int desde, int hasta) {
  bool ok = false;
  // trimmed() accepts blanks around the number. The range is inclusive: with 1..5, " 5 " gives 5,
  // while "6" or "x" throws.
  const int v = f[col].trimmed().toInt(&ok);
  if (!ok || v < desde || v > hasta)
    throw ErrorDatos(t.origen(f), QStringLiteral("column %1: \"%2\" is not a number from %3 to %4")
                                      .arg(t.cabecera.at(col), f[col])
                                      .arg(desde)
                                      .arg(hasta));
  return v;
}

QStringList ColumnasIdiomas(const QStringList& primeras) { return primeras + kIdiomas; }

QStringList Textos(const TablaFuente& t, const Fila& f, int primera, Blancos blancos) {
  QStringList r;
  for (int i = 0; i < kIdiomas.size(); ++i) {
    const QString s = f[primera + i];
    // "=" copies the first text only in later columns; in the first column it stays literal.
    // {"Madrid","=","=","Madril"} gives Madrid three times, then Madril.
    r.append(i > 0 && s == QStringLiteral("=") ? r.at(0) : s);
  }
  for (int i = 0; i < r.size(); ++i) {
    if (r.at(i).isEmpty() != r.at(0).isEmpty()) {
      // Every text is compared with the first. The message names the empty language and the filled
      // one, whichever side the first text is on.
      const int vacio = r.at(i).isEmpty() ? i : 0, lleno = r.at(i).isEmpty() ? 0 : i;
      throw ErrorDatos(t.origen(f), QStringLiteral("the %1 text is empty while the %2 text is not")
                                        .arg(kIdiomas.at(vacio), kIdiomas.at(lleno)));
    }
    if (blancos == Blancos::NingunoEnLosExtremos && r.at(i) != r.at(i).trimmed())
      throw ErrorDatos(t.origen(f), QStringLiteral("the %1 text has blanks at an end").arg(kIdiomas.at(i)));
    // Only trailing ' ' is checked, so leading blanks used for indenting pass.
    if (blancos == Blancos::SoloAlPrincipio && r.at(i).endsWith(QLatin1Char(' ')))
      throw ErrorDatos(t.origen(f), QStringLiteral("the %1 text ends with blanks").arg(kIdiomas.at(i)));
  }
  return r;
}

}  // namespace datagen
