#include "platform/texto.h"

#include <QFile>
#include <QFontMetrics>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace platform {

void errorDeRango(const char* tabla, long indice, long desde, long hasta) {
  std::fprintf(stderr, "Error de rango: %s[%ld] fuera de %ld..%ld\n", tabla ? tabla : "tabla",
               indice, desde, hasta);
  std::fflush(stderr);
  std::abort();
}

static int bytesDe(const QString& s, int i, int* avance) {
  const char16_t c = s.at(i).unicode();
  *avance = 1;
  if (c < 0x80) return 1;
  if (c < 0x800) return 2;
  if (QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s.at(i + 1).unicode())) {
    *avance = 2;
    return 4;
  }
  return 3;
}

int BytesUtf8(const QString& s) {
  int total = 0;
  for (int i = 0; i < s.size();) {
    int av = 1;
    total += bytesDe(s, i, &av);
    i += av;
  }
  return total;
}

namespace {

// True when s surely fits in n UTF-8 bytes, from an upper bound of its bytes (a
// surrogate pair counts six); false means "walk it to know".
bool cabeSeguro(const QString& s, int n) {
  const qsizetype largo = s.size();
  if (largo * 3 <= n) return true;
  if (largo > n) return false;
  const auto* d = reinterpret_cast<const char16_t*>(s.constData());
  char16_t todos = 0;
  for (qsizetype i = 0; i < largo; ++i) todos |= d[i];
  if (todos < 0x80) return true;  // ASCII: one byte each
  int extra = 0;
  for (qsizetype i = 0; i < largo; ++i) extra += (d[i] >= 0x80) + (d[i] >= 0x800);
  return largo + extra <= n;
}

}  // namespace

bool CabeEnBytes(const QString& s, int n) {
  if (n <= 0) return s.isEmpty();
  return cabeSeguro(s, n) || BytesUtf8(s) <= n;
}

QString CortarBytes(const QString& s, int n) {
  if (n <= 0) return {};
  if (cabeSeguro(s, n)) return s;
  int total = 0;
  int i = 0;
  while (i < s.size()) {
    int av = 1;
    const int b = bytesDe(s, i, &av);
    if (total + b > n) break;
    total += b;
    i += av;
  }
  return i == s.size() ? s : s.left(i);
}

QString CortarCaracteres(const QString& s, int n) {
  if (n <= 0) return {};
  if (s.size() <= n) return s;
  // A pair of surrogates is one character: it goes whole or not at all.
  const int corte = s.at(n - 1).isHighSurrogate() ? n - 1 : n;
  return s.left(corte);
}

bool CabeEnCaracteres(const QString& s, int n) { return s.size() <= qMax(n, 0); }

static bool blanco(QChar c) { return c.unicode() <= 0x20; }

QString TrimPas(const QString& s) { return TrimLeftPas(TrimRightPas(s)); }

QString TrimLeftPas(const QString& s) {
  int i = 0;
  while (i < s.size() && blanco(s.at(i))) ++i;
  return s.mid(i);
}

QString TrimRightPas(const QString& s) {
  int n = s.size();
  while (n > 0 && blanco(s.at(n - 1))) --n;
  return s.left(n);
}

QString CopyPas(const QString& s, int desde, int n) {
  if (desde < 1) desde = 1;
  if (n <= 0 || desde > s.size()) return {};
  return s.mid(desde - 1, n);
}

namespace {

// The common case of an integer, read by hand: blanks <= space around an optional minus
// and one to nine ASCII digits (which cannot overflow). nullopt for anything else, which
// the C locale's parser then decides as it always has.
template <class Car>
std::optional<int> enteroSencillo(const Car* p, const Car* fin) {
  auto codigo = [](Car c) { return static_cast<unsigned>(static_cast<std::make_unsigned_t<Car>>(c)); };
  while (p < fin && codigo(*p) <= 0x20) ++p;
  while (fin > p && codigo(fin[-1]) <= 0x20) --fin;
  bool negativo = false;
  if (p < fin && codigo(*p) == '-') {
    negativo = true;
    ++p;
  }
  if (fin <= p || fin - p > 9) return std::nullopt;
  int v = 0;
  for (; p < fin; ++p) {
    const unsigned d = codigo(*p) - '0';
    if (d > 9) return std::nullopt;
    v = v * 10 + static_cast<int>(d);
  }
  return negativo ? -v : v;
}

}  // namespace

std::optional<int> EnteroC(const QString& s) {
  const auto* d = reinterpret_cast<const char16_t*>(s.constData());
  if (const auto v = enteroSencillo(d, d + s.size())) return v;
  bool ok = false;
  const int v = QLocale::c().toInt(TrimPas(s), &ok);
  if (!ok) return std::nullopt;
  return v;
}

std::optional<int> EnteroC(QByteArrayView latin1) {
  if (const auto v = enteroSencillo(latin1.data(), latin1.data() + latin1.size())) return v;
  return EnteroC(QString::fromLatin1(latin1));
}

std::optional<double> RealC(const QString& s) {
  bool ok = false;
  const double v = QLocale::c().toDouble(TrimPas(s), &ok);
  if (!ok) return std::nullopt;
  return v;
}

int Redondear(double v) { return static_cast<int>(std::nearbyint(v)); }

std::optional<LineasDeTexto> LeerLineasVistas(const QString& ruta, int maxLineas) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
  LineasDeTexto r;
  if (maxLineas <= 0) return r;
  // The file is read in large pieces appended to one buffer; a line is the span between
  // two line ends, so one that runs across two pieces needs no joining.
  QByteArray& datos = r.datos_;
  auto& lineas = r.lineas_;
  qsizetype inicio = 0;     // start of the line being read
  bool pendiente = false;   // something read since the last line end
  bool trasCR = false;
  bool lleno = false;
  // Every line end is checked against the bound, whatever the line held.
  auto cerrarLinea = [&](qsizetype fin) {
    lineas.emplace_back(inicio, fin - inicio);
    inicio = fin + 1;
    pendiente = false;
    lleno = static_cast<qint64>(lineas.size()) >= maxLineas;
  };
  const qint64 tam = f.size();
  const qsizetype pieza = static_cast<qsizetype>(qBound<qint64>(qint64(1) << 16, tam + 1, qint64(1) << 20));
  if (tam > 0) lineas.reserve(static_cast<std::size_t>(qMin<qint64>(maxLineas, tam / 16 + 16)));
  // A short read of a file is its end (the file engine reads until the size asked or the end).
  const bool secuencial = f.isSequential();
  qsizetype leidos = 0;
  bool alFinal = false;
  while (!lleno && !alFinal) {
    datos.resize(leidos + pieza);
    const qint64 n = f.read(datos.data() + leidos, pieza);
    if (n <= 0) break;
    alFinal = !secuencial && n < pieza;
    const char* d = datos.constData();
    const qsizetype fin = leidos + static_cast<qsizetype>(n);
    qsizetype proximoLF = -1;  // the next LF at or after k; fin when there is none
    for (qsizetype k = leidos; k < fin && !lleno;) {
      if (proximoLF < k) {
        const void* lf = std::memchr(d + k, '\n', static_cast<std::size_t>(fin - k));
        proximoLF = lf ? static_cast<const char*>(lf) - d : fin;
      }
      const void* cr = std::memchr(d + k, '\r', static_cast<std::size_t>(proximoLF - k));
      const qsizetype j = cr ? static_cast<const char*>(cr) - d : proximoLF;
      if (j > k) {
        pendiente = true;
        trasCR = false;
      }
      if (j == fin) break;
      if (d[j] == '\n') {
        if (!trasCR)
          cerrarLinea(j);
        else
          inicio = j + 1;  // the second half of CR LF
        trasCR = false;
      } else {
        cerrarLinea(j);
        trasCR = true;
      }
      k = j + 1;
    }
    leidos = fin;
  }
  datos.resize(leidos);
  if (pendiente && !lleno) lineas.emplace_back(inicio, leidos - inicio);
  return r;
}

std::optional<QList<QByteArray>> LeerLineasCrudas(const QString& ruta, int maxLineas) {
  const auto vistas = LeerLineasVistas(ruta, maxLineas);
  if (!vistas) return std::nullopt;
  QList<QByteArray> lineas;
  lineas.reserve(vistas->size());
  for (QByteArrayView l : *vistas) lineas.append(l.toByteArray());
  return lineas;
}

QStringList PartirEnAncho(const QString& texto, const QFontMetrics& fm, int ancho) {
  QStringList partes;
  qsizetype inicio = 0;
  while (inicio < texto.size() && texto.at(inicio) == QLatin1Char(' ')) ++inicio;
  const QString sangria = texto.left(inicio);
  QString resto = texto;
  while (fm.horizontalAdvance(resto) > ancho) {
    // The longest start that fits, cut at its last blank after the first word, else at
    // its last whole character.
    // A longer start is never narrower, so the first that does not fit is found by
    // halving, not by measuring every start in turn.
    qsizetype n = inicio + 1, hasta = qMax(n, resto.size());
    while (n < hasta) {
      const qsizetype medio = n + (hasta - n) / 2;
      if (fm.horizontalAdvance(resto.left(medio + 1)) > ancho)
        hasta = medio;
      else
        n = medio + 1;
    }
    const qsizetype blanco = resto.lastIndexOf(QLatin1Char(' '), n);
    const qsizetype corte = blanco > inicio ? blanco : n;
    QString cabeza = resto.left(corte);
    while (cabeza.endsWith(QLatin1Char(' '))) cabeza.chop(1);
    partes << cabeza;
    resto = resto.mid(corte);
    while (resto.startsWith(QLatin1Char(' '))) resto.remove(0, 1);
    if (resto.isEmpty()) return partes;
    resto.prepend(sangria);
  }
  partes << resto;
  return partes;
}

QString UnaLinea(const QString& s) {
  const int i = s.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
  return i < 0 ? s : s.left(i);
}

}  // namespace platform

#include "platform/bloque.h"

namespace platform {
void errorBloque(const char* nombre) {
  std::fprintf(stderr, "Acceso a un bloque no reservado: %s\n", nombre ? nombre : "?");
  std::fflush(stderr);
  std::abort();
}
}  // namespace platform
