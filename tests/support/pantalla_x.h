#pragma once
// What the tests that run the programs on a real X server (Xvfb) share: running an X tool
// to its end, a screenshot as a picture, and a program process killed when the test ends.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>

// Runs a command to its end; its standard output.
inline QByteArray EjecutarHerramienta(const QString& programa, const QStringList& args,
                                      const QProcessEnvironment& entorno) {
  QProcess p;
  p.setProcessEnvironment(entorno);
  p.start(programa, args);
  if (!p.waitForFinished(20000)) p.kill();
  return p.readAllStandardOutput();
}

// A screenshot of the root window (ventana empty) or of one window, as a picture, through
// files in carpeta.
inline QImage CapturaX(const QString& ventana, const QString& carpeta, const QProcessEnvironment& entorno) {
  const QString xwd = carpeta + QStringLiteral("/captura.xwd");
  const QString png = carpeta + QStringLiteral("/captura.png");
  QFile::remove(png);
  const QStringList que = ventana.isEmpty() ? QStringList{QStringLiteral("-root")} : QStringList{QStringLiteral("-id"), ventana};
  EjecutarHerramienta(QStringLiteral("xwd"), que + QStringList{QStringLiteral("-silent"), QStringLiteral("-out"), xwd},
                      entorno);
  EjecutarHerramienta(QStringLiteral("convert"), {QStringLiteral("xwd:") + xwd, png}, entorno);
  return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// A program started by a test, killed when the test leaves it running.
class ProcesoVivo {
 public:
  ~ProcesoVivo() {
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished(5000);
    }
  }
  QProcess p;
};
