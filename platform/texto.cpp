#include "platform/texto.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

QString CortarBytes(const QString& s, int n) {
  if (n <= 0) return {};
  if (s.size() * 3 <= n) return s;  // cannot exceed: skip the walk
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

std::optional<int> EnteroC(const QString& s) {
  // The common case, read by hand: blanks <= space around an optional minus and one to
  // nine ASCII digits (which cannot overflow). Anything else goes to the C locale's
  // parser, which decides as it always has.
  const QChar* p = s.constData();
  const QChar* fin = p + s.size();
  while (p < fin && blanco(*p)) ++p;
  while (fin > p && blanco(fin[-1])) --fin;
  bool negativo = false;
  if (p < fin && *p == u'-') {
    negativo = true;
    ++p;
  }
  if (fin > p && fin - p <= 9) {
    int v = 0;
    const QChar* q = p;
    for (; q < fin && q->unicode() >= u'0' && q->unicode() <= u'9'; ++q) v = v * 10 + (q->unicode() - u'0');
    if (q == fin) return negativo ? -v : v;
  }
  bool ok = false;
  const int v = QLocale::c().toInt(TrimPas(s), &ok);
  if (!ok) return std::nullopt;
  return v;
}

std::optional<double> RealC(const QString& s) {
  bool ok = false;
  const double v = QLocale::c().toDouble(TrimPas(s), &ok);
  if (!ok) return std::nullopt;
  return v;
}

int Redondear(double v) { return static_cast<int>(std::nearbyint(v)); }

std::optional<QList<QByteArray>> LeerLineasCrudas(const QString& ruta, int maxLineas) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QList<QByteArray> lineas;
  if (maxLineas <= 0) return lineas;
  // The file is read in large pieces and each line is taken whole from a piece; a line
  // that runs across two pieces is joined in `actual`.
  QByteArray actual;
  bool pendiente = false;  // something read since the last line end
  bool trasCR = false;
  bool lleno = false;
  // Every line end is checked against the bound, whatever the line held.
  auto cerrarLinea = [&] {
    lineas.append(actual);
    actual.clear();
    pendiente = false;
    lleno = static_cast<int>(lineas.size()) >= maxLineas;
  };
  const qint64 tam = f.size();
  QByteArray buf(static_cast<qsizetype>(qBound<qint64>(qint64(1) << 16, tam + 1, qint64(1) << 20)), Qt::Uninitialized);
  while (!lleno) {
    const qint64 n = f.read(buf.data(), buf.size());
    if (n <= 0) break;
    const char* d = buf.constData();
    for (qint64 k = 0; k < n && !lleno;) {
      qint64 j = k;
      while (j < n && d[j] != '\n' && d[j] != '\r') ++j;
      if (j > k) {
        actual.append(d + k, static_cast<qsizetype>(j - k));
        pendiente = true;
        trasCR = false;
      }
      if (j == n) break;
      if (d[j] == '\n') {
        if (!trasCR) cerrarLinea();  // else the second half of CR LF
        trasCR = false;
      } else {
        cerrarLinea();
        trasCR = true;
      }
      k = j + 1;
    }
  }
  if (pendiente && !lleno) lineas.append(actual);
  return lineas;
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
