// The part of the sound layer that uses Qt Multimedia, built as a module of its own and
// loaded by sonido.cpp when a sound is first needed: a program that links the sound layer
// does not load Qt Multimedia and the audio libraries under it at start.

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {
QPointer<QSoundEffect> efecto;

bool HaySalida() { return !QMediaDevices::audioOutputs().isEmpty(); }
}  // namespace

extern "C" {

__attribute__((visibility("default"))) bool sendara_sonido_hay_salida() { return HaySalida(); }

// Plays the WAV file at ruta (an existing file, absolute path); a new sound cuts the one
// playing.
__attribute__((visibility("default"))) void sendara_sonido_reproducir(const QString* ruta) {
  if (!QCoreApplication::instance() || !HaySalida()) return;
  if (!efecto) efecto = new QSoundEffect(QCoreApplication::instance());
  efecto->stop();
  const QUrl url = QUrl::fromLocalFile(*ruta);
  if (efecto->source() != url) efecto->setSource(url);
  efecto->play();
}

__attribute__((visibility("default"))) void sendara_sonido_fichero(QString* ruta) {
  *ruta = efecto ? efecto->source().toLocalFile() : QString();
}

}  // extern "C"
