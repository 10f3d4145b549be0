/*
 * Builds the text of a freedesktop desktop entry from an AccesoDirecto, writes it as an executable
 * file, and reads the Path= value back out of such a file. Every value goes through valor. Each
 * Exec argument is first quoted by argumentoExec, and then the joined line goes through valor as
 * well, so a backslash inside an argument is doubled twice. CarpetaDeAccesoDirecto undoes only the
 * valor step, which is the only escaping Path= gets.
 */
#include "platform/accesodirecto.h"

#include <QDir>
#include <QFile>

#include "platform/escritura.h"

namespace platform {

namespace {

// A string value of an entry: backslash and control characters escaped.
QString valor(const QString& s) {
  QString r;
  for (QChar c : s) {
    switch (c.unicode()) {
      case '\\': r += QStringLiteral("\\\\"); break;
      case '\n': r += QStringLiteral("\\n"); break;
      case '\t': r += QStringLiteral("\\t"); break;
      case '\r': r += QStringLiteral("\\r"); break;
      default: r += c;
    }
  }
  return r;
}

// One argument of Exec: in double quotes when it holds a reserved character, with ",
// `, $ and \ escaped inside them; % is always doubled.
QString argumentoExec(const QString& s) {
  // Holding any of these characters puts the whole argument in double quotes.
  static const QString reservados = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=%");
  // An empty argument starts quoted, so it still appears in Exec as "" rather than vanishing.
  bool comillas = s.isEmpty();
  for (QChar c : s)
    if (reservados.contains(c)) comillas = true;
  QString r;
  for (QChar c : s) {
    // Escaping happens only inside quotes: x\y becomes "x\\y" here, and valor later turns that
    // into "x\\\\y".
    if (comillas && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                     c == QLatin1Char('\\')))
      r += QLatin1Char('\\');
    r += c;
    // The percent sign also counts as reserved, so 50% becomes "50%%".
    if (c == QLatin1Char('%')) r += QLatin1Char('%');
  }
  return comillas ? QLatin1Char('"') + r + QLatin1Char('"') : r;
}

}  // namespace

QString TextoAccesoDirecto(const AccesoDirecto& a) {
  QStringList exec{argumentoExec(a.programa)};
  for (const QString& arg : a.argumentos) exec.append(argumentoExec(arg));
  QString t = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
  t += QStringLiteral("Name=") + valor(a.nombreVisible) + QLatin1Char('\n');
  if (!a.comentario.isEmpty()) t += QStringLiteral("Comment=") + valor(a.comentario) + QLatin1Char('\n');
  // The Exec line is escaped a second time as a whole, on top of the quoting of each argument.
  t += QStringLiteral("Exec=") + valor(exec.join(QLatin1Char(' '))) + QLatin1Char('\n');
  t += QStringLiteral("Path=") + valor(a.carpetaTrabajo) + QLatin1Char('\n');
  t += QStringLiteral("Terminal=false\nCategories=Education;\n");
  return t;
}

bool CrearAccesoDirecto(const AccesoDirecto& a, const QString& carpeta, const QString& nombre, QString* ruta) {
  if (!QDir().mkpath(carpeta)) return false;
  const QString r = QDir(carpeta).filePath(nombre + QStringLiteral(".desktop"));
  // The path is set before the write, so a caller sees the attempted path even when false is
  // returned.
  if (ruta) *ruta = r;
  if (!EscribirFichero(r, TextoAccesoDirecto(a).toUtf8()).ok()) return false;
  // The mode is rwxr-xr-x; the result of this call is also the function's result.
  return QFile::setPermissions(r, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

QString CarpetaDeAccesoDirecto(const QString& entrada) {
  QFile f(entrada);
  // A file larger than 64 KiB is treated as unreadable and gives an empty result.
  if (!f.open(QIODevice::ReadOnly) || f.size() > 64 * 1024) return QString();
  for (const QByteArray& linea : f.readAll().split('\n')) {
    if (!linea.startsWith("Path=")) continue;
    // Drops the five characters of "Path=" and a trailing carriage return left by CRLF line ends.
    const QString v = QString::fromUtf8(linea.endsWith('\r') ? linea.mid(5).chopped(1) : linea.mid(5));
    QString r;
    for (int i = 0; i < v.size(); ++i) {
      QChar c = v.at(i);
      if (c == QLatin1Char('\\') && i + 1 < v.size()) {
        const QChar e = v.at(++i);
        c = e == QLatin1Char('n') ? QLatin1Char('\n') : e == QLatin1Char('t') ? QLatin1Char('\t')
          : e == QLatin1Char('r') ? QLatin1Char('\r') : e;
      }
      r += c;
    }
    // The first Path= line decides the result; any later ones are ignored.
    return r;
  }
  return QString();
}

}  // namespace platform
