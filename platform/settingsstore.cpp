#include "platform/settingsstore.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include "platform/texto.h"

namespace platform {

namespace {
const QString kIdioma = QStringLiteral("Sendara/Idioma");
const QString kCentro = QStringLiteral("Sendara/Centro");
const QString kAnimacion = QStringLiteral("Sendara/Animacion");
}  // namespace

QString WebDelFabricante(const QString& ruta, const QString& porDefecto) {
  if (QFileInfo(ruta).isFile()) {
    QSettings s(ruta, QSettings::IniFormat);
    const QString host = TrimPas(s.value(QStringLiteral("Configura/Web")).toString());
    static const QRegularExpression nombreHost(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
    if (nombreHost.match(host).hasMatch()) return host.toLower();
  }
  return porDefecto;
}

bool SettingsStore::leer() {
  idioma = 0;
  centro.clear();
  animacion = true;
  QFileInfo fi(ruta_);
  if (!fi.isFile() || !fi.isReadable()) return false;
  QSettings s(ruta_, QSettings::IniFormat);
  if (s.status() != QSettings::NoError) return false;
  bool ok = false;
  const int i = s.value(kIdioma, 0).toInt(&ok);
  idioma = (ok && i >= 0 && i <= 3) ? i : 0;
  centro = UnaLinea(s.value(kCentro).toString());
  const QString a = s.value(kAnimacion, QStringLiteral("1")).toString().trimmed();
  animacion = !(a == QLatin1String("0") || a.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
  return true;
}

bool SettingsStore::guardar() const {
  QFileInfo fi(ruta_);
  if (fi.exists() && !fi.isWritable()) return false;
  QSettings s(ruta_, QSettings::IniFormat);
  s.setValue(kIdioma, idioma);
  s.setValue(kCentro, UnaLinea(centro));
  s.setValue(kAnimacion, animacion ? 1 : 0);
  s.sync();
  return s.status() == QSettings::NoError;
}

}  // namespace platform
