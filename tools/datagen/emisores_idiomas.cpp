// Language-folder files written from one table with a column per language: the
// captions file and the keyed explanation lines.

#include <QRegularExpression>

#include "data/limites.h"
#include "tools/datagen/emisores.h"

namespace datagen {

namespace {

// Caption lines: line N = caption N (kLineasTextos of them); the captions file is read
// into elements of kBytesLinea75 bytes.
constexpr int kAnchoMaximo = 80;

// Keyed explanation files: at most kMaxLineasLom lines of kBytesLinea bytes; informa_l
// starts with kFijasInforma fixed lines whose key nobody asks for.
const QString kClaveFija = QStringLiteral("00");

}  // namespace

// Each data row becomes one line in every language's textos file. Rows must be numbered 1, 2, 3…
// with no gap or repeat, so the table ends up with exactly kLineasTextos rows; the count is
// checked after the loop.
void emitirTextos(const Fuentes& fuentes, Salidas& salidas) {
  const QString nombre = QStringLiteral("textos.tsv");
  const TablaFuente t =
      fuentes.tabla(nombre, ColumnasIdiomas({QStringLiteral("n"), QStringLiteral("ancho")}));
  QList<Fichero*> ficheros;
  for (const QString& idioma : kIdiomas) {
    ficheros.append(&salidas.nuevo(idioma + QStringLiteral("/textos"), kBytesLinea75));
    ficheros.last()->permitirUltimaVacia();  // the file has exactly 749 lines
  }
  // esperada is the number the next row must carry. After the loop it is one past the last number
  // read.
  int esperada = 1;
  for (const Fila& f : t.filas) {
    const int n = EnteroCampo(t, f, 0, 1, kLineasTextos);
    if (n != esperada)
      throw ErrorDatos(t.origen(f), QStringLiteral("caption line %1 expected here, %2 found").arg(esperada).arg(n));
    ++esperada;
    // ancho is the caption's own width, 0..kAnchoMaximo. A width of 0 marks a line without a
    // caption, and all its texts must then be empty.
    const int ancho = EnteroCampo(t, f, 1, 0, kAnchoMaximo);
    const QStringList tx = Textos(t, f, 2, Blancos::SoloAlPrincipio);
    for (int i = 0; i < tx.size(); ++i) {
      if (ancho == 0 && !tx.at(i).isEmpty())
        throw ErrorDatos(t.origen(f), QStringLiteral("line %1 has no caption (width 0) but a %2 text")
                                          .arg(n)
                                          .arg(kIdiomas.at(i)));
      // Widths are counted in UTF-8 bytes, not characters, and capped at the element size. For
      // example, "Cañón" is 5 characters but 7 bytes, so it fails a width of 6.
      const int bytes = BytesUtf8(tx.at(i));
      if (bytes > qMin(ancho, kBytesLinea75))
        throw ErrorDatos(t.origen(f), QStringLiteral("the %1 text \"%2\" takes %3 bytes in UTF-8, its width is %4")
                                          .arg(kIdiomas.at(i), tx.at(i))
                                          .arg(bytes)
                                          .arg(qMin(ancho, kBytesLinea75)));
      // Index i pairs the text with kIdiomas.at(i) and with the file created for that language in
      // the same order.
      ficheros.at(i)->linea(tx.at(i), t.origen(f));
    }
  }
  if (esperada != kLineasTextos + 1)
    throw ErrorDatos({nombre, t.filas.isEmpty() ? 0 : t.filas.last().linea},
                     QStringLiteral("%1 caption lines needed, %2 given").arg(kLineasTextos).arg(esperada - 1));
}

namespace {

// Writes salida in every language folder from salida.tsv. Each line is the two-character key
// followed by that language's text. The first fijas rows must carry the key 00, and no later row
// may.
void emitirLom(const Fuentes& fuentes, Salidas& salidas, const QString& salida, int fijas) {
  const QString nombre = salida + QStringLiteral(".tsv");
  const TablaFuente t = fuentes.tabla(nombre, ColumnasIdiomas({QStringLiteral("clave")}));
  static const QRegularExpression kClave(QStringLiteral("^[0-9]{1,2}$"));
  QList<Fichero*> ficheros;
  for (const QString& idioma : kIdiomas) ficheros.append(&salidas.nuevo(idioma + QLatin1Char('/') + salida, kBytesLinea));
  // linea counts the rows read so far, so it is also the 1-based output line number that
  // kMaxLineasLom and fijas are compared with.
  int linea = 0;
  for (const Fila& f : t.filas) {
    ++linea;
    if (linea > kMaxLineasLom)
      throw ErrorDatos(t.origen(f), QStringLiteral("more than %1 lines").arg(kMaxLineasLom));
    if (!kClave.match(f[0]).hasMatch())
      throw ErrorDatos(t.origen(f), QStringLiteral("the key \"%1\" is not one or two digits").arg(f[0]));
    // Keys sit right-aligned in columns 1-2; the fixed lines carry "00".
    const QString clave = Derecha(f[0], 2);
    // The two tests must agree: a fixed row needs 00, and any later row must not have it. For
    // example, with fijas 3, a fourth row keyed 00 fails with "only the first 3 lines".
    if ((linea <= fijas) != (clave == kClaveFija))
      throw ErrorDatos(t.origen(f), linea <= fijas
                                        ? QStringLiteral("line %1 is a fixed line: its key must be 00").arg(linea)
                                        : QStringLiteral("only the first %1 lines carry the key 00").arg(fijas));
    const QStringList tx = Textos(t, f, 1, Blancos::SoloAlPrincipio);
    for (int i = 0; i < tx.size(); ++i) {
      // Empty texts pass on fixed lines; only a non-empty fixed text needs the leading blank.
      if (clave == kClaveFija && !tx.at(i).isEmpty() && !tx.at(i).startsWith(QLatin1Char(' ')))
        throw ErrorDatos(t.origen(f), QStringLiteral("a fixed line's text starts in column 4: begin it with a blank"));
      ficheros.at(i)->linea(clave + tx.at(i), t.origen(f));
    }
  }
  for (Fichero* fi : ficheros) fi->cerrar({nombre, t.filas.isEmpty() ? 0 : t.filas.last().linea});
  // A table shorter than fijas never trips the per-row test, because every row read is a fixed
  // one, so the shortfall is caught here. For example, fijas 3 with two rows fails.
  if (linea < fijas)
    throw ErrorDatos({nombre, 0}, QStringLiteral("the %1 fixed lines are missing").arg(fijas));
}

}  // namespace

// informa_l opens with kFijasInforma fixed lines. materias_l has none, so any row keyed 00 there
// is refused.
void emitirLineasLom(const Fuentes& fuentes, Salidas& salidas) {
  emitirLom(fuentes, salidas, QStringLiteral("informa_l"), kFijasInforma);
  emitirLom(fuentes, salidas, QStringLiteral("materias_l"), 0);
}

}  // namespace datagen
