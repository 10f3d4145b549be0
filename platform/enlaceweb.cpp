#include "platform/enlaceweb.h"

#include <QRegularExpression>
#include <QUrl>

#include "platform/services.h"
#include "platform/texto.h"

namespace platform {

QString DireccionWeb(const QString& valor) {
  QString v = TrimPas(valor);
  if (v.isEmpty()) return QString();
  // A scheme is letters, digits, "+", "-" or "." before a colon; a drive letter or a
  // share (\\host) is never a web address.
  static const QRegularExpression esquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
  if (v.startsWith(QLatin1String("\\\\")) || v.startsWith(QLatin1Char('/'))) return QString();
  if (!esquema.match(v).hasMatch()) v = QStringLiteral("http://") + v;
  const QUrl url(v, QUrl::StrictMode);
  if (!url.isValid()) return QString();
  const QString s = url.scheme().toLower();
  if (s != QLatin1String("http") && s != QLatin1String("https")) return QString();
  if (url.host().isEmpty()) return QString();
  return url.toString(QUrl::FullyEncoded);
}

bool AbrirDireccionWeb(const QString& valor) {
  const QString d = DireccionWeb(valor);
  if (d.isEmpty()) return false;
  return servicios().abrirUrl(d);
}

}  // namespace platform
