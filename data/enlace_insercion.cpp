/*
 * Reads the insercion and resins files of the statistics folder and turns the insercion lines into
 * six-cell grid rows. Both readers open the file through abrirCrudas, which gives the missing-file
 * message and no lines when it cannot be read. FilasInsercion cuts each line at fixed character
 * fields (kCampos), but only after lineaValida has found blanks at the separators and numbers in
 * the four figure fields. The two heading rows skip that check.
 */
#include "data/enlace_insercion.h"

#include <QRegularExpression>

#include "data/enlace.h"
#include "platform/texto.h"

using platform::CopyPas;

namespace {

struct Campo {
  int desde, largo;  // characters of the trimmed line
};
// Positions are 1-based, as CopyPas counts them: {40, 4} is characters 40-43, the first figure
// after the degree.
constexpr Campo kCampos[kColumnasInsercion - 1] = {{1, 39}, {40, 4}, {45, 6}, {52, 4}, {57, 4}};
// The blanks between the figures.
constexpr int kSeparadores[] = {44, 51, 56};

std::optional<QList<QByteArray>> abrirCrudas(const QString& ruta, int maximo) {
  auto lineas = platform::LeerLineasCrudas(ruta, maximo);
  if (!lineas) FaltaFichero(ruta);
  return lineas;
}

// A blank field counts as a figure; "12", "3.5" and "12,5" pass, while "-2" or "1e3" do not.
bool esCifra(const QString& campo) {
  static const QRegularExpression cifra(QStringLiteral("^[0-9]+([.,][0-9]+)?$"));
  const QString t = platform::TrimPas(campo);
  return t.isEmpty() || cifra.match(t).hasMatch();
}

bool lineaValida(const QString& l) {
  // A separator beyond the line's end is not checked, so a short line can pass when its missing
  // fields are empty.
  for (int s : kSeparadores)
    if (s <= l.size() && l.at(s - 1) != QLatin1Char(' ')) return false;
  // Starts at 1 so that the degree text is never checked.
  for (int c = 1; c < kColumnasInsercion - 1; ++c)
    if (!esCifra(CopyPas(l, kCampos[c].desde, kCampos[c].largo))) return false;
  return true;
}

}  // namespace

QString CarpetaEstadisticas() { return RutaDatos + QStringLiteral("pdf/est/"); }

QStringList LeerLineasRecortadas(const QString& ruta) {
  QStringList r;
  if (const auto lineas = abrirCrudas(ruta, kMaxLineasInsercion))
    for (const QByteArray& l : *lineas) r << platform::TrimPas(Latin1AUtf8(l));
  return r;
}

QStringList LeerTextoInsercion(const QString& ruta) {
  QStringList r;
  if (const auto lineas = abrirCrudas(ruta, kMaxLineasTextoInsercion))
    for (const QByteArray& l : *lineas) r << Latin1AUtf8(l.left(kAnchoTextoInsercion));
  return r;
}

QString PosicionInsercion(int fila) {
  if (fila == 0 || fila == kFilaSegundoBloque) return {};
  // Rows after the second heading continue the ranking: row 22 shows 81.
  return QString::number(fila > kFilaSegundoBloque ? fila + 59 : fila);
}

QVector<QStringList> FilasInsercion(const QStringList& lineas, QList<int>* rechazadas) {
  QVector<QStringList> filas;
  // Lines past the 50th give no row.
  const int n = qMin<int>(static_cast<int>(lineas.size()), kMaxLineasInsercion);
  for (int r = 0; r < n; ++r) {
    const QString& l = lineas[r];
    QStringList celdas{PosicionInsercion(r)};
    const bool cabecera = r == 0 || r == kFilaSegundoBloque;
    if (!cabecera && !lineaValida(l)) {
      // A refused row keeps only its position, followed by five empty cells.
      if (rechazadas) rechazadas->append(r);
      while (celdas.size() < kColumnasInsercion) celdas << QString();
    } else {
      for (const Campo& c : kCampos) celdas << CopyPas(l, c.desde, c.largo);
    }
    filas << celdas;
  }
  return filas;
}
