// Text helpers and the line readers of the data unit.

#include <QFile>
#include <algorithm>
#include <type_traits>

#include "data/enlace.h"
#include "platform/services.h"

using platform::LeerLineasVistas;
using platform::LineasDeTexto;

QString Latin1AUtf8(QByteArrayView texto) { return QString::fromLatin1(texto); }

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

QString RellenarYCortarBytes(QByteArrayView latin1, int ancho, int capacidad) {
  if (ancho <= 0 || capacidad <= 0) return {};
  // The blanks of CadenaRelleno, then the first `ancho` characters.
  const qsizetype relleno = ancho <= 1 ? 0 : qMin(ancho - 1, 80);
  const qsizetype deTexto = qMin<qsizetype>(latin1.size(), ancho);
  const qsizetype largo = qMin<qsizetype>(latin1.size() + relleno, ancho);
  const auto* b = reinterpret_cast<const uchar*>(latin1.data());
  // What fits in `capacidad` UTF-8 bytes: a Latin-1 byte from 0x80 up takes two.
  int altos = 0;  // a narrow count, so the loop runs wide
  for (int k = 0; k < static_cast<int>(deTexto); ++k) altos += b[k] >> 7;
  // Characters come off the end until the rest fits.
  qsizetype n = largo;
  for (qsizetype bytes = largo + altos; bytes > capacidad;) {
    --n;
    bytes -= n < deTexto ? 1 + (b[n] >> 7) : 1;
  }
  QString s(n, Qt::Uninitialized);
  auto* d = reinterpret_cast<char16_t*>(s.data());
  const qsizetype copiados = qMin(n, deTexto);
  for (qsizetype k = 0; k < copiados; ++k) d[k] = b[k];
  std::fill(d + copiados, d + n, u' ');
  return s;
}

namespace {

// Lines of a file, or the missing-file message when it cannot be opened.
std::optional<LineasDeTexto> abrir(const QString& ruta, int maxLineas) {
  auto lineas = LeerLineasVistas(ruta, maxLineas);
  if (!lineas) FaltaFichero(ruta);
  return lineas;
}

// The byte capacity of a table's text cells.
template <class TablaLineas>
constexpr int capacidadDe() {
  return std::remove_cvref_t<decltype(std::declval<TablaLineas&>()[1])>::capacidad;
}

// Shapes the lines of one file for cells of a table of texts (RellenarYCortarBytes); the
// empty lines, often half of a file, share one text of blanks.
template <class TablaLineas>
class Formador {
 public:
  explicit Formador(int ancho, int capacidad = capacidadDe<TablaLineas>())
      : ancho_(ancho), capacidad_(capacidad), blanca_(RellenarYCortarBytes({}, ancho, capacidad)) {}
  template <class Celda>
  void poner(Celda& celda, QByteArrayView l) const {
    celda.tomarCortado(l.isEmpty() ? blanca_ : RellenarYCortarBytes(l, ancho_, capacidad_));
  }

 private:
  int ancho_;
  int capacidad_;
  QString blanca_;
};

template <class TablaLineas>
void leerRellenas(const QString& ruta, TablaLineas& tabla, int& cuenta, int ancho) {
  const auto lineas = abrir(ruta, kMaxLineas);
  if (!lineas) return;
  tabla[0] = ruta;
  const Formador<TablaLineas> formar(ancho);
  int i = 0;
  for (QByteArrayView l : *lineas) formar.poner(tabla[++i], l);
  cuenta = i;
}

QByteArrayView primeros(QByteArrayView l, qsizetype n) { return l.first(qMin(l.size(), n)); }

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
  for (QByteArrayView l : *lineas) {
    while (!l.isEmpty() && l.back() == ' ') l.chop(1);
    tabla[++i] = Latin1AUtf8(l);
  }
}

void LeerLineasSinRelleno(const QString& ruta, tipoarray& tabla, int& cuenta, int) {
  const auto lineas = abrir(ruta, kMaxLineas);
  if (!lineas) return;
  tabla[0] = ruta;
  int i = 0;
  for (QByteArrayView l : *lineas) tabla[++i] = Latin1AUtf8(primeros(l, 60));
  cuenta = i;
}

void LeerLineas90(const QString& ruta, tipoarrayL& tabla, int& cuenta, int) {
  const auto lineas = abrir(ruta, kMaxLineas90);
  if (!lineas) return;
  tabla[0] = ruta;
  int i = 0;
  for (QByteArrayView l : *lineas) tabla[++i] = Latin1AUtf8(primeros(l, 90));
  cuenta = i;
}

void LeerLineasLom(const QString& ruta, aLom& tabla, int& cuenta, int ancho) {
  const auto lineas = abrir(ruta, kMaxLineasLom);
  if (!lineas) return;
  // The line and its blanks, cut at `ancho` bytes (never more than `ancho` characters).
  const Formador<aLom> formar(ancho, qMin(ancho, capacidadDe<aLom>()));
  int i = 0;
  for (QByteArrayView l : *lineas) formar.poner(tabla[++i], l);
  cuenta = i;
}

void LeerTitulosUniversitarios(const QString& ruta, aCarNueT& tabla, int& cuenta) {
  const auto lineas = abrir(ruta, kMaxTitulosUniv);
  if (!lineas) return;
  const Formador<aCarNueT> formar(AnchoLinea);
  int i = 0;
  for (QByteArrayView l : *lineas) formar.poner(tabla[++i], l);
  cuenta = i;
}

void LeerFicheroSecciones(const QString& ruta, tipoarray& tabla, int& cuenta, Tabla<int, 1, 1100>& numeros,
                          int ancho) {
  const auto lineas = abrir(ruta, kMaxLineas);
  if (!lineas) return;
  const Formador<tipoarray> formar(ancho);
  int i = 0, j = 0;
  for (QByteArrayView l : *lineas) {
    ++i;
    if (!l.startsWith('-')) continue;
    ++j;
    numeros[j] = i;
    formar.poner(tabla[j], l.sliced(1));
  }
  cuenta = j;
}

namespace {

// Blocks of one heading line and `porBloque` lines: block b, slot s := line.
template <class TablaBloques>
void leerBloques(const QString& ruta, TablaBloques& tabla, int maxLineas, int maxBloques, int porBloque) {
  const auto lineas = abrir(ruta, maxLineas);
  if (!lineas) return;
  const Formador<std::remove_cvref_t<decltype(tabla[1])>> formar(AnchoLinea);
  int b = 0, s = 0;
  for (int k = 0; k < lineas->size(); ++k) {
    if (k % (porBloque + 1) == 0) {
      if (b == maxBloques) break;  // beyond the table: refused
      ++b;
      s = 0;
      continue;
    }
    ++s;
    formar.poner(tabla[b][s], lineas->at(k));
  }
}

}  // namespace

void LeerAsignaturas(const QString& ruta, tipoarrayTodas& tabla, int) {
  leerBloques(ruta, tabla, kMaxLineasAsignaturas, kMaxBloquesAsignaturas, 25);
}

void LeerAsignaturasOtros(const QString& ruta, int) {
  leerBloques(ruta, *AsignaturasOtros, kMaxLineasOtros, kMaxBloquesOtros, 50);
}
