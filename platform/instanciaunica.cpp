#include "platform/instanciaunica.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

namespace {
QString carpetaBloqueos() {
  QString d = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (d.isEmpty() || !QDir().mkpath(d)) d = QDir::tempPath();
  return d;
}

const QByteArray kLlamada = QByteArrayLiteral("al frente\n");
const QByteArray kRespuesta = QByteArrayLiteral("hecho\n");
}  // namespace

QString InstanciaUnica::rutaDe(const QString& nombre) {
  return carpetaBloqueos() + QLatin1Char('/') + nombre + QStringLiteral(".lock");
}

InstanciaUnica::InstanciaUnica(const QString& nombre)
    : ruta_(rutaDe(nombre)),
      rutaLlamadas_(carpetaBloqueos() + QLatin1Char('/') + nombre + QStringLiteral(".llamadas")),
      bloqueo_(std::make_unique<QLockFile>(ruta_)) {
  // A lock is stale only when its owner has gone, never because it is old: a program
  // may stay open for days.
  bloqueo_->setStaleLockTime(0);
  adquirida_ = bloqueo_->tryLock(0);
}

InstanciaUnica::~InstanciaUnica() {
  if (llamadas_) llamadas_->close();
}

bool InstanciaUnica::atenderLlamadas(std::function<void()> alLlamar) {
  if (!adquirida_) return false;
  alLlamar_ = std::move(alLlamar);
  if (llamadas_) return true;
  auto servidor = std::make_unique<QLocalServer>();
  servidor->setSocketOptions(QLocalServer::UserAccessOption);
  // Only the lock's holder gets here, so a socket left by a copy that crashed is stale.
  QLocalServer::removeServer(rutaLlamadas_);
  if (!servidor->listen(rutaLlamadas_)) return false;
  QLocalServer* s = servidor.get();
  QObject::connect(s, &QLocalServer::newConnection, s, [this, s] {
    while (QLocalSocket* c = s->nextPendingConnection()) {
      QObject::connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
      QObject::connect(c, &QLocalSocket::readyRead, c, [this, c] {
        if (!c->canReadLine()) return;
        if (c->readLine() != kLlamada) {
          c->disconnectFromServer();
          return;
        }
        if (alLlamar_) alLlamar_();
        c->write(kRespuesta);
        c->flush();
        c->disconnectFromServer();
      });
    }
  });
  llamadas_ = std::move(servidor);
  return true;
}

bool InstanciaUnica::llamarALaPrimera(int esperaMs) const {
  QLocalSocket s;
  s.connectToServer(rutaLlamadas_);
  if (!s.waitForConnected(esperaMs)) return false;
  s.write(kLlamada);
  if (!s.waitForBytesWritten(esperaMs)) return false;
  QByteArray respuesta;
  while (!respuesta.contains('\n') && s.waitForReadyRead(esperaMs)) respuesta += s.readAll();
  return respuesta == kRespuesta;
}

}  // namespace platform
