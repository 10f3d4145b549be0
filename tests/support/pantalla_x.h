#pragma once
// What the tests that run the programs on a real X server (Xvfb) share: running an X tool
// to its end, the screen or a window as a picture, a program process killed when the test
// ends, a window manager (twm, or openbox as desktops have it), and what X says of a
// window: its properties, its place in the stacking order, the program's windows by size.

#include <QColorSpace>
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

#include <initializer_list>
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

// The pixels of a PNG file as RGB32, without the colour space the file may name (Qt and
// other writers name it differently), so two captures of the same pixels compare equal.
inline QImage PixelesDe(const QString& png) {
  QImage imagen = QImage(png).convertToFormat(QImage::Format_RGB32);
  imagen.setColorSpace(QColorSpace());
  return imagen;
}

// What the screen shows, as a picture: the root window read at once by the test's own
// capture program (support/captura_x.cpp), through a file in carpeta; a null picture when
// it could not be taken. xwd -root is not used for this: on a server with several visuals
// it reads window by window and shows a window manager's framed Qt window over another one
// as a black box, while the screen shows it drawn.
inline QImage CapturaPantallaX(const QString& carpeta, const QProcessEnvironment& entorno) {
  const QString png = carpeta + QStringLiteral("/pantalla.png");
  QFile::remove(png);
  EjecutarHerramienta(QStringLiteral(SENDARA_CAPTURA_X), {png}, entorno);
  return PixelesDe(png);
}

// The contents of one window as the window itself holds them, as a picture: read on the
// window by the test's capture program, through a file in carpeta; a null picture when it
// could not be read.
inline QImage CapturaVentanaX(const QString& ventana, const QString& carpeta, const QProcessEnvironment& entorno) {
  const QString png = carpeta + QStringLiteral("/ventana.png");
  QFile::remove(png);
  EjecutarHerramienta(QStringLiteral(SENDARA_CAPTURA_X), {png, ventana}, entorno);
  return PixelesDe(png);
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

// The program (`sendara`, or the maze edition) copied into `carpeta`, the test's program
// folder beside its data folder; its path, empty when it could not be copied.
inline QString CopiarPrograma(const QString& carpeta, bool laberinto) {
  const QString programa = carpeta + (laberinto ? QStringLiteral("/SendaraWindows21_22") : QStringLiteral("/sendara"));
  if (!QFile::copy(laberinto ? QStringLiteral(SENDARA_PROGRAMA_LABERINTO) : QStringLiteral(SENDARA_PROGRAMA), programa))
    return QString();
  QFile(programa).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return programa;
}

// The environment of a program on the X server `display`, through Qt's X11 platform.
inline QProcessEnvironment EntornoX(const QString& display) {
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("DISPLAY"), display);
  entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  return entorno;
}

// The first of the tools that is not installed; empty when every one is.
inline QString HerramientaQueFalta(std::initializer_list<const char*> herramientas) {
  for (const char* h : herramientas)
    if (QStandardPaths::findExecutable(QString::fromLatin1(h)).isEmpty()) return QString::fromLatin1(h);
  return QString();
}

// The window manager a test runs the program under: none, a plain one (twm: frames and
// stacks windows, knows nothing of the desktop's hints) or a desktop one (openbox: the
// desktop's full-screen state, decoration hints, click to focus and raise, transient
// windows kept over their owner).
enum class Gestor { Ninguno, Twm, Openbox };

inline const char* NombreGestor(Gestor g) {
  switch (g) {
    case Gestor::Twm: return "twm";
    case Gestor::Openbox: return "openbox";
    case Gestor::Ninguno: break;
  }
  return "sin gestor";
}

// A window manager on the test's X server, ended with the test; error() is empty once it
// manages the screen. A window mapped while the manager is still starting may wait for it
// for ever, so the program starts only then.
class GestorDeVentanas {
 public:
  // `carpeta` takes its settings and what it prints.
  GestorDeVentanas(Gestor g, const QString& carpeta, const QProcessEnvironment& entorno) : gestor_(g) {
    if (g == Gestor::Ninguno) return;
    QStringList args;
    if (g == Gestor::Twm) {
      // Every window placed where the program asks, without asking the user. Its fonts are
      // the X server's built-in one: its default fonts come in a font package of its own,
      // and without them it ends at once.
      const QString twmrc = carpeta + QStringLiteral("/twmrc");
      QFile f(twmrc);
      if (!f.open(QIODevice::WriteOnly)) {
        error_ = QStringLiteral("cannot write ") + twmrc;
        return;
      }
      f.write("RandomPlacement\nUsePPosition \"on\"\n");
      for (const char* que : {"TitleFont", "ResizeFont", "MenuFont", "IconFont", "IconManagerFont"})
        f.write(QByteArray(que) + " \"fixed\"\n");
      args = {QStringLiteral("-f"), twmrc};
    }
    const QString programa = QString::fromLatin1(NombreGestor(g));
    p_.p.setProcessEnvironment(entorno);
    // What it prints (twm a line for every character set its font lacks) goes to a file: a
    // pipe nobody reads would fill and stop it.
    avisos_ = carpeta + QLatin1Char('/') + programa + QStringLiteral(".txt");
    p_.p.setStandardOutputFile(avisos_);
    p_.p.setStandardErrorFile(avisos_, QIODevice::Append);
    p_.p.start(programa, args);
    if (!p_.p.waitForStarted(10000)) {
      error_ = programa + QStringLiteral(" did not start");
      return;
    }
    // twm manages the screen once its icon manager is there; openbox once it names itself
    // on the root window.
    QElapsedTimer reloj;
    reloj.start();
    while (!listo(entorno)) {
      if (p_.p.state() != QProcess::Running) {
        error_ = programa + QStringLiteral(" ended: ") + QString::fromLocal8Bit(avisos()).right(300);
        return;
      }
      if (reloj.elapsed() > 60000) {
        error_ = programa + QStringLiteral(" did not take the screen");
        return;
      }
      QThread::msleep(100);
    }
  }
  const QString& error() const { return error_; }
  // Still running (always, without a manager).
  bool sigue() const { return gestor_ == Gestor::Ninguno || p_.p.state() == QProcess::Running; }
  QByteArray avisos() const {
    QFile f(avisos_);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private:
  bool listo(const QProcessEnvironment& entorno) const {
    if (gestor_ == Gestor::Twm)
      return EjecutarHerramienta(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}, entorno)
          .contains("TWM Icon Manager");
    return EjecutarHerramienta(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, entorno)
        .contains("window id");
  }
  Gestor gestor_;
  ProcesoVivo p_;
  QString avisos_;
  QString error_;
};

// A program's window as X knows it: its id ("0x..."), and its rectangle on the screen.
struct VentanaX {
  QString id;
  QRect rect;
  bool valida() const { return !id.isEmpty(); }
};

// The first viewable window of a program (one with a class: not a frame a window manager
// made around it) of the given size, waiting up to `segundos` of wall time; none when
// none shows by then.
inline VentanaX VentanaDeTamano(int ancho, int alto, const QProcessEnvironment& entorno, double segundos) {
  static const QRegularExpression linea(
      QStringLiteral(R"((0x[0-9a-f]+) .*?: \("[^"]+" "[^"]*"\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+))"));
  QElapsedTimer reloj;
  reloj.start();
  do {
    const QString arbol = QString::fromLocal8Bit(
        EjecutarHerramienta(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}, entorno));
    for (auto it = linea.globalMatch(arbol); it.hasNext();) {
      const auto m = it.next();
      if (m.captured(2).toInt() != ancho || m.captured(3).toInt() != alto) continue;
      const QRect r = RectanguloVisible(m.captured(1), entorno, 0);
      if (!r.isEmpty()) return {m.captured(1), r};
    }
    QThread::msleep(200);
  } while (reloj.elapsed() < segundos * 1000);
  return {};
}

// A property of a window as xprop prints it ("_NET_WM_STATE(ATOM) = _NET_WM_STATE_FULLSCREEN").
inline QString PropiedadX(const QString& ventana, const char* nombre, const QProcessEnvironment& entorno) {
  return QString::fromLocal8Bit(
             EjecutarHerramienta(QStringLiteral("xprop"), {QStringLiteral("-id"), ventana, QString::fromLatin1(nombre)}, entorno))
      .trimmed();
}

// The window's title (its _NET_WM_NAME, as the task bar shows it; WM_NAME without it).
inline QString TituloX(const QString& ventana, const QProcessEnvironment& entorno) {
  static const QRegularExpression valor(QStringLiteral(R"x(= "(.*)"$)x"));
  for (const char* nombre : {"_NET_WM_NAME", "WM_NAME"}) {
    const auto m = valor.match(PropiedadX(ventana, nombre, entorno));
    if (m.hasMatch()) return m.captured(1);
  }
  return QString();
}

// The children of the root window from the one in front to the one at the back.
inline QStringList ApiladoX(const QProcessEnvironment& entorno) {
  static const QRegularExpression hijo(QStringLiteral(R"(^\s+(0x[0-9a-f]+) )"), QRegularExpression::MultilineOption);
  const QString texto = QString::fromLocal8Bit(
      EjecutarHerramienta(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")}, entorno));
  QStringList ids;
  for (auto it = hijo.globalMatch(texto.mid(texto.indexOf(QStringLiteral("children")))); it.hasNext();) ids << it.next().captured(1);
  return ids;
}

// The child of the root window that holds `ventana`: the frame a window manager made
// around it, or the window itself without one.
inline QString VentanaDeRaiz(const QString& ventana, const QProcessEnvironment& entorno) {
  static const QRegularExpression raiz(QStringLiteral(R"(Root window id: (0x[0-9a-f]+))"));
  static const QRegularExpression padre(QStringLiteral(R"(Parent window id: (0x[0-9a-f]+))"));
  QString w = ventana;
  for (int paso = 0; paso < 10; ++paso) {
    const QString texto = QString::fromLocal8Bit(
        EjecutarHerramienta(QStringLiteral("xwininfo"), {QStringLiteral("-id"), w, QStringLiteral("-children")}, entorno));
    const QString r = raiz.match(texto).captured(1);
    const QString p = padre.match(texto).captured(1);
    if (p.isEmpty() || r.isEmpty()) return QString();
    if (p == r) return w;
    w = p;
  }
  return QString();
}

// Whether window `a` stands in front of window `b` on the screen (their frames compared).
inline bool DelanteDe(const QString& a, const QString& b, const QProcessEnvironment& entorno) {
  const QStringList orden = ApiladoX(entorno);
  const int ia = orden.indexOf(VentanaDeRaiz(a, entorno));
  const int ib = orden.indexOf(VentanaDeRaiz(b, entorno));
  return ia >= 0 && ib >= 0 && ia < ib;
}
