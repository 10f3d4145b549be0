#include "platform/instanciaunica.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

namespace {
QString carpetaBloqueos() {
  QString d = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (d.isEmpty() || !QDir().mkpath(d)) d = QDir::tempPath();
  return d;
}
}  // namespace

QString InstanciaUnica::rutaDe(const QString& nombre) {
  return carpetaBloqueos() + QLatin1Char('/') + nombre + QStringLiteral(".lock");
}

InstanciaUnica::InstanciaUnica(const QString& nombre)
    : ruta_(rutaDe(nombre)),
      bloqueo_(std::make_unique<QLockFile>(ruta_)) {
  // A lock is stale only when its owner has gone, never because it is old: a program
  // may stay open for days.
  bloqueo_->setStaleLockTime(0);
  adquirida_ = bloqueo_->tryLock(0);
}

InstanciaUnica::~InstanciaUnica() = default;

}  // namespace platform
