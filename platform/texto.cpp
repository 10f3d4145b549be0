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
  char buf[65536];
  while (!lleno) {
    const qint64 n = f.read(buf, sizeof buf);
    if (n <= 0) break;
    for (qint64 k = 0; k < n && !lleno; ++k) {
      const char c = buf[k];
      if (c == '\n') {
        if (!trasCR) cerrarLinea();  // else the second half of CR LF
        trasCR = false;
      } else if (c == '\r') {
        cerrarLinea();
        trasCR = true;
      } else {
        actual.append(c);
        pendiente = true;
        trasCR = false;
      }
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
