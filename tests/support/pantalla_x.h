#pragma once
// What the tests that run the programs on a real X server (Xvfb) share: running an X tool
// to its end, a screenshot as a picture, and a program process killed when the test ends.

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <string>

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

// The on-screen rectangle of window `ventana` once it is mapped and viewable, waiting up to
// `segundos` of wall time; an empty one when it does not show by then. A window the
// program has only created (not yet sized or mapped) does not count.
inline QRect RectanguloVisible(const QString& ventana, const QProcessEnvironment& entorno, double segundos) {
  static const QRegularExpression campo(QStringLiteral(R"(^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+))"),
                                        QRegularExpression::MultilineOption);
  QElapsedTimer reloj;
  reloj.start();
  do {
    const QString estado = QString::fromLocal8Bit(EjecutarHerramienta(QStringLiteral("xwininfo"), {QStringLiteral("-id"), ventana}, entorno));
    if (estado.contains(QStringLiteral("IsViewable"))) {
      int v[4] = {0, 0, 0, 0};
      for (auto it = campo.globalMatch(estado); it.hasNext();) {
        const auto m = it.next();
        const QString que = m.captured(1);
        const int n = m.captured(2).toInt();
        if (que.endsWith(QLatin1Char('X'))) v[0] = n;
        else if (que.endsWith(QLatin1Char('Y'))) v[1] = n;
        else if (que == QLatin1String("Width")) v[2] = n;
        else v[3] = n;
      }
      return QRect(v[0], v[1], v[2], v[3]);
    }
    QThread::msleep(200);
  } while (reloj.elapsed() < segundos * 1000);
  return QRect();
}

// What a test prints when a program's window did not show: the X window tree and, when gdb
// is installed, where each of the program's threads stands.
inline std::string EstadoDelPrograma(const QProcess& programa, const QProcessEnvironment& entorno) {
  QByteArray texto = "\n-- windows --\n" +
                     EjecutarHerramienta(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}, entorno);
  if (programa.state() == QProcess::Running && !QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty())
    texto += "\n-- threads --\n" +
             EjecutarHerramienta(QStringLiteral("gdb"),
                                 {QStringLiteral("-p"), QString::number(programa.processId()), QStringLiteral("-batch"),
                                  QStringLiteral("-ex"), QStringLiteral("thread apply all bt 30")},
                                 QProcessEnvironment::systemEnvironment());
  return texto.toStdString();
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
