#include "platform/sonido/sonido.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

namespace {
QPointer<QSoundEffect> efecto;
}  // namespace

bool HaySalidaDeAudio() { return !QMediaDevices::audioOutputs().isEmpty(); }

void ReproducirFichero(const QString& ruta) {
  if (!QCoreApplication::instance() || !QFileInfo(ruta).isFile() || !HaySalidaDeAudio()) return;
  if (!efecto) efecto = new QSoundEffect(QCoreApplication::instance());
  efecto->stop();
  const QUrl url = QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath());
  if (efecto->source() != url) efecto->setSource(url);
  efecto->play();
}

QString FicheroSonando() { return efecto ? efecto->source().toLocalFile() : QString(); }

}  // namespace platform
