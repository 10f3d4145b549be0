// The programs themselves on a real X server (Xvfb), with and without a window manager:
// the quit question the home asks (the main menu's, the maze's) is what the screen shows
// where it stands, the first time and every time after, and it takes the pointer's click
// (No leaves the program on, Sí ends it). Skipped when Xvfb or the X tools are not
// installed.

#include <gtest/gtest.h>

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "support/datos_prueba.h"
#include "support/laberinto.h"
#include "support/pantalla_x.h"

namespace {

struct Pantalla {
  QProcessEnvironment entorno;
  QString carpeta;

  QImage captura() const { return CapturaX(QString(), carpeta, entorno); }

  void xdotool(const QStringList& args) const { EjecutarHerramienta(QStringLiteral("xdotool"), args, entorno); }

  // The on-screen rectangle of the first viewable window of the program of the given
  // size, waiting up to `segundos` of wall time; an empty one when none shows.
  QRect ventana(int ancho, int alto, double segundos) const {
    static const QRegularExpression linea(QStringLiteral(R"((0x[0-9a-f]+) .*?(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+))"));
    QElapsedTimer reloj;
    reloj.start();
    do {
      const QString arbol = QString::fromLocal8Bit(
          EjecutarHerramienta(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}, entorno));
      for (auto it = linea.globalMatch(arbol); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(2).toInt() != ancho || m.captured(3).toInt() != alto) continue;
        if (!RectanguloVisible(m.captured(1), entorno, 0).isEmpty())
          return QRect(m.captured(4).toInt(), m.captured(5).toInt(), ancho, alto);
      }
      QThread::msleep(200);
    } while (reloj.elapsed() < segundos * 1000);
    return QRect();
  }
};

// Pixels of `a` that differ from `b` in the rectangle, and pixels there in the colour.
int distintos(const QImage& a, const QImage& b, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ++n;
  return n;
}

// Pixels in the rectangle darker than `tope`, or lighter than `suelo`.
int oscuros(const QImage& a, const QRect& r, int tope = 80) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(a.pixel(x, y)) < tope) ++n;
  return n;
}

int claros(const QImage& a, const QRect& r, int suelo = 200) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(a.pixel(x, y)) > suelo) ++n;
  return n;
}

struct CasoPregunta {
  bool laberinto;  // the maze edition, with the maze as home
  bool conGestor;  // a window manager on the screen
};

class PreguntaEnPantalla : public ::testing::TestWithParam<CasoPregunta> {};

}  // namespace

TEST_P(PreguntaEnPantalla, LaPreguntaDeSalirSeVeDelanteYTomaElClic) {
  const bool conGestor = GetParam().conGestor;
  const bool laberinto = GetParam().laberinto;
  for (const char* herramienta : {"Xvfb", "xwd", "xwininfo", "xdotool", "convert"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(herramienta)).isEmpty())
      GTEST_SKIP() << herramienta << " is not installed";
  if (conGestor && QStandardPaths::findExecutable(QStringLiteral("twm")).isEmpty()) GTEST_SKIP() << "twm is not installed";

  DatosPrueba datos;
  if (laberinto) PonerColeccionesLaberinto(datos);
  const QString programa = datos.programa() + (laberinto ? QStringLiteral("/SendaraWindows21_22") : QStringLiteral("/sendara"));
  ASSERT_TRUE(QFile::copy(laberinto ? QStringLiteral(SENDARA_PROGRAMA_LABERINTO) : QStringLiteral(SENDARA_PROGRAMA), programa));
  QFile(programa).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  const ServidorX servidor;
  if (servidor.display().isEmpty()) GTEST_SKIP() << "Xvfb did not start";

  Pantalla pantalla;
  pantalla.carpeta = datos.programa();
  pantalla.entorno = QProcessEnvironment::systemEnvironment();
  pantalla.entorno.insert(QStringLiteral("DISPLAY"), servidor.display());
  pantalla.entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  QTemporaryDir tiempo;  // a runtime folder of this run, for the program's lock
  pantalla.entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), tiempo.path());

  // The window manager places every window where the program asks, without asking the user.
  // Its fonts are the X server's built-in one: with its default fonts, which come in a font
  // package of their own, it ends at once. A window mapped while it is still starting would
  // wait for it for ever, so the program starts once it manages the screen (its icon
  // manager is there).
  ProcesoVivo gestor;
  if (conGestor) {
    const QString twmrc = datos.programa() + QStringLiteral("/twmrc");
    QFile f(twmrc);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RandomPlacement\nUsePPosition \"on\"\n");
    for (const char* que : {"TitleFont", "ResizeFont", "MenuFont", "IconFont", "IconManagerFont"})
      f.write(QByteArray(que) + " \"fixed\"\n");
    f.close();
    gestor.p.setProcessEnvironment(pantalla.entorno);
    // Its warnings (a line for every character set the font lacks) go to a file: a pipe
    // nobody reads would fill and stop it.
    gestor.p.setStandardErrorFile(datos.programa() + QStringLiteral("/twm.txt"));
    gestor.p.start(QStringLiteral("twm"), {QStringLiteral("-f"), twmrc});
    ASSERT_TRUE(gestor.p.waitForStarted(10000));
    QElapsedTimer reloj;
    reloj.start();
    while (!EjecutarHerramienta(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}, pantalla.entorno)
                .contains("TWM Icon Manager")) {
      if (gestor.p.state() != QProcess::Running) {
        QFile avisos(datos.programa() + QStringLiteral("/twm.txt"));
        avisos.open(QIODevice::ReadOnly);
        FAIL() << "twm ended: " << avisos.readAll().right(300).toStdString();
      }
      ASSERT_LT(reloj.elapsed(), 60000) << "twm did not take the screen" << EstadoDelPrograma(gestor.p, pantalla.entorno);
      QThread::msleep(100);
    }
  }

  ProcesoVivo sendara;
  sendara.p.setProcessEnvironment(pantalla.entorno);
  sendara.p.start(programa, laberinto ? QStringList{QStringLiteral("S")} : QStringList{});
  ASSERT_TRUE(sendara.p.waitForStarted(10000));
  const QRect menu = pantalla.ventana(1024, 768, 120);
  ASSERT_FALSE(menu.isEmpty()) << "the home did not show; the program is "
                               << (sendara.p.state() == QProcess::Running ? "running" : "gone, saying: ")
                               << sendara.p.readAll().toStdString() << EstadoDelPrograma(sendara.p, pantalla.entorno);
  if (conGestor) ASSERT_EQ(gestor.p.state(), QProcess::Running) << "twm ended";
  QThread::msleep(3000);  // the splash gone, the menu painted

  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    const QImage antes = pantalla.captura();
    pantalla.xdotool({QStringLiteral("mousemove"), QString::number(menu.center().x()), QString::number(menu.center().y())});
    pantalla.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    const QRect pregunta = pantalla.ventana(382, 144, 10);
    ASSERT_FALSE(pregunta.isEmpty()) << "no question appeared";
    QThread::msleep(1000);  // time to paint

    // Where the question stands, the screen shows it: something new, with its text.
    const QImage ahora = pantalla.captura();
    const QRect dentro = pregunta.intersected(ahora.rect());
    EXPECT_GT(distintos(ahora, antes, dentro), dentro.width() * dentro.height() / 3) << "the screen does not show the question";
    // Its light ground with dark text. Under the minimal window manager the box's inside
    // may stay unpainted (black) on this X server; what is checked there is that the
    // question is the window in front and takes the click.
    if (!conGestor) {
      EXPECT_GT(claros(ahora, dentro), dentro.width() * dentro.height() / 2) << "the question is not painted";
      EXPECT_GT(oscuros(ahora, dentro), 100) << "the question's text is not on the screen";
    }

    // Its buttons take the pointer: No (at 168, 100 in the dialog, 89 x 33) on the first
    // time, Sí (at 40, 100) on the second.
    const QPoint boton = pregunta.topLeft() + (vez == 1 ? QPoint(168 + 44, 100 + 16) : QPoint(40 + 44, 100 + 16));
    pantalla.xdotool({QStringLiteral("mousemove"), QString::number(boton.x()), QString::number(boton.y())});
    QThread::msleep(200);
    pantalla.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    if (vez == 1) {
      QThread::msleep(1000);
      EXPECT_EQ(sendara.p.state(), QProcess::Running) << "No ended the program";
      EXPECT_TRUE(pantalla.ventana(382, 144, 0.2).isEmpty()) << "the question stayed after No";
    } else {
      EXPECT_TRUE(sendara.p.waitForFinished(60000)) << "Sí did not end the program";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Escritorio, PreguntaEnPantalla,
                         ::testing::Values(CasoPregunta{false, false}, CasoPregunta{false, true}, CasoPregunta{true, false}, CasoPregunta{true, true}),
                         [](const ::testing::TestParamInfo<CasoPregunta>& i) {
                           return std::string(i.param.laberinto ? "Laberinto" : "Menu") +
                                  (i.param.conGestor ? "ConGestor" : "SinGestor");
                         });
