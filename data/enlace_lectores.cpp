// Text helpers and the line readers of the data unit.

#include <QFile>

#include "data/enlace.h"
#include "platform/services.h"

using platform::LeerLineasCrudas;

QString Latin1AUtf8(const QByteArray& texto) { return QString::fromLatin1(texto); }

void PartirCadena(const QString& texto, QChar separador, TArreglo& campos) {
  campos = texto.split(separador, Qt::KeepEmptyParts);
}

TArreglo PartirCadena(const QString& texto, QChar separador) {
  TArreglo campos;
  PartirCadena(texto, separador, campos);
  return campos;
}

tipocadena CadenaRelleno(int n, QChar c) {
  if (n <= 1) return {};
  return QString(qMin(n - 1, 80), c);
}

QString QuitarBlancosFinales(const QString& texto) {
  int n = texto.size();
  while (n > 0 && texto.at(n - 1) == QLatin1Char(' ')) --n;
  return texto.left(n);
}

bool SinBlancos(const QString& texto) {
  for (QChar c : texto)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

void FaltaFichero(const QString& ruta) {
  platform::servicios().mensaje(QStringLiteral("Faltan ficheros (") + ruta +
                                QStringLiteral("). Vuelva a instalar el programa"));
  ErrorArranque = 1;
}

QString RellenarYCortar(const QString& linea, int ancho) {
  return (linea + CadenaRelleno(ancho, QLatin1Char(' '))).left(qMax(ancho, 0));
}

namespace {

// Raw lines of a file, or the missing-file message when it cannot be opened.
std::optional<QList<QByteArray>> abrir(const QString& ruta, int maxLineas) {
  auto lineas = LeerLineasCrudas(ruta, maxLineas);
  if (!lineas) FaltaFichero(ruta);
  return lineas;
}

template <class TablaLineas>
void leerRellenas(const QString& ruta, TablaLineas& tabla, int& cuenta, int ancho) {
  const auto lineas = abrir(ruta, kMaxLineas);
  if (!lineas) return;
  tabla[0] = ruta;
  int i = 0;
  for (const QByteArray& l : *lineas) tabla[++i] = RellenarYCortar(Latin1AUtf8(l), ancho);
  cuenta = i;
}

}  // namespace

void LeerFicheroLineas(const QString& ruta, tipoarray& tabla, int& cuenta, int ancho) {
  leerRellenas(ruta, tabla, cuenta, ancho);
}

void LeerLineas75(const QString& ruta, tipoarray2& tabla, int& cuenta, int ancho) {
  leerRellenas(ruta, tabla, cuenta, ancho);
}

void LeerTextos(const QString& ruta, tipoarray2& tabla, bool) {
  const auto lineas = abrir(ruta, kMaxLineas);
  if (!lineas) return;
  tabla[0] = ruta;
  int i = 0;
  for (const QByteArray& l : *lineas) tabla[++i] = QuitarBlancosFinales(Latin1AUtf8(l));
}

void LeerLineasSinRelleno(const QString& ruta, tipoarray& tabla, int& cuenta, int) {
  const auto lineas = abrir(ruta, kMaxLineas);
  if (!lineas) return;
  tabla[0] = ruta;
  int i = 0;
  for (const QByteArray& l : *lineas) tabla[++i] = Latin1AUtf8(l.left(60));
  cuenta = i;
}

void LeerLineas90(const QString& ruta, tipoarrayL& tabla, int& cuenta, int) {
  const auto lineas = abrir(ruta, kMaxLineas90);
  if (!lineas) return;
  tabla[0] = ruta;
  int i = 0;
  for (const QByteArray& l : *lineas) tabla[++i] = Latin1AUtf8(l.left(90));
  cuenta = i;
}

void LeerLineasLom(const QString& ruta, aLom& tabla, int& cuenta, int ancho) {
  const auto lineas = abrir(ruta, kMaxLineasLom);
  if (!lineas) return;
  int i = 0;
  for (const QByteArray& l : *lineas)
    tabla[++i] = platform::CortarBytes(Latin1AUtf8(l) + CadenaRelleno(ancho, QLatin1Char(' ')), ancho);
  cuenta = i;
}

void LeerTitulosUniversitarios(const QString& ruta, aCarNueT& tabla, int& cuenta) {
  const auto lineas = abrir(ruta, kMaxTitulosUniv);
  if (!lineas) return;
  int i = 0;
  for (const QByteArray& l : *lineas) tabla[++i] = RellenarYCortar(Latin1AUtf8(l), AnchoLinea);
  cuenta = i;
}

void LeerFicheroSecciones(const QString& ruta, tipoarray& tabla, int& cuenta, Tabla<int, 1, 1100>& numeros,
                          int ancho) {
  const auto lineas = abrir(ruta, kMaxLineas);
  if (!lineas) return;
  int i = 0, j = 0;
  for (const QByteArray& l : *lineas) {
    const QString s = Latin1AUtf8(l);
    ++i;
    if (!s.startsWith(QLatin1Char('-'))) continue;
    ++j;
    numeros[j] = i;
    tabla[j] = RellenarYCortar(s.mid(1, qMax(ancho, 0)), ancho);
  }
  cuenta = j;
}

namespace {

// Blocks of one heading line and `porBloque` lines: block b, slot s := line.
template <class TablaBloques>
void leerBloques(const QString& ruta, TablaBloques& tabla, int maxLineas, int maxBloques, int porBloque) {
  const auto lineas = abrir(ruta, maxLineas);
  if (!lineas) return;
  int b = 0, s = 0;
  for (int k = 0; k < lineas->size(); ++k) {
    if (k % (porBloque + 1) == 0) {
      if (b == maxBloques) break;  // beyond the table: refused
      ++b;
      s = 0;
      continue;
    }
    ++s;
    tabla[b][s] = RellenarYCortar(Latin1AUtf8(lineas->at(k)), AnchoLinea);
  }
}

}  // namespace

void LeerAsignaturas(const QString& ruta, tipoarrayTodas& tabla, int) {
  leerBloques(ruta, tabla, kMaxLineasAsignaturas, kMaxBloquesAsignaturas, 25);
}

void LeerAsignaturasOtros(const QString& ruta, int) {
  leerBloques(ruta, *AsignaturasOtros, kMaxLineasOtros, kMaxBloquesOtros, 50);
}
