#pragma once
// What the tests that run the programs on a real X server (Xvfb) share: running an X tool
// to its end, a screenshot as a picture, and a program process killed when the test ends.

#include <QDir>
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

// What a test prints when a program's window did not show: the X window tree, the state of
// each of the program's threads and, when gdb is installed, where each one stands.
inline std::string EstadoDelPrograma(const QProcess& programa, const QProcessEnvironment& entorno) {
  QByteArray texto = "\n-- windows --\n" +
                     EjecutarHerramienta(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}, entorno);
  if (programa.state() != QProcess::Running) return texto.toStdString();
  const QString proc = QStringLiteral("/proc/%1/task").arg(programa.processId());
  texto += "\n-- threads (stat, wchan) --\n";
  for (const QString& hilo : QDir(proc).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    for (const char* que : {"/stat", "/wchan"}) {
      QFile f(proc + QLatin1Char('/') + hilo + QLatin1String(que));
      if (f.open(QIODevice::ReadOnly)) texto += f.readAll().left(200) + ' ';
    }
    texto += '\n';
  }
  if (!QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty()) {
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    gdb.start(QStringLiteral("gdb"), {QStringLiteral("-p"), QString::number(programa.processId()), QStringLiteral("-batch"),
                                      QStringLiteral("-ex"), QStringLiteral("thread apply all bt 30")});
    if (!gdb.waitForFinished(90000)) gdb.kill();
    texto += "\n-- gdb --\n" + gdb.readAll();
  }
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

// An X server of the test's own (Xvfb, 1024 x 768), ended with the test; its display
// (":N") is empty when it did not start. The server never resets: by default it resets
// whenever its last client leaves, and each X tool the test runs is a client that comes
// and goes, so a program connecting at that moment would find it closing (seen: the
// connection refused, or a client left with no window for minutes).
class ServidorX {
 public:
  ServidorX() {
    servidor_.p.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp"), QStringLiteral("-noreset")});
    QByteArray numero;
    while (!numero.contains('\n') && servidor_.p.waitForReadyRead(10000)) numero += servidor_.p.readAllStandardOutput();
    if (!numero.trimmed().isEmpty()) display_ = QStringLiteral(":") + QString::fromLatin1(numero.trimmed());
  }
  const QString& display() const { return display_; }

 private:
  ProcesoVivo servidor_;
  QString display_;
};
