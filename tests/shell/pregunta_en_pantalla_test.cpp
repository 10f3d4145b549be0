// The programs themselves on a real X server (Xvfb), with and without a window manager:
// the quit question the home asks (the main menu's, the maze's) is what the screen shows
// where it stands, the first time and every time after, and it takes the pointer's click
// (No leaves the program on, Sí ends it); and it stays the window in front, taking the
// click, when the pupil clicks the program's window or the desktop raises it. Skipped when
// Xvfb or the X tools are not installed.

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

#include <memory>
#include <ostream>

#include "support/datos_prueba.h"
#include "support/herramientas.h"
#include "support/laberinto.h"
#include "support/nombre_caso.h"
#include "support/pantalla_x.h"

namespace {

struct Pantalla {
  QProcessEnvironment entorno;
  QString carpeta;

  QImage captura() const { return CapturaPantallaX(carpeta, entorno); }

  void xdotool(const QStringList& args) const { EjecutarHerramienta(QStringLiteral("xdotool"), args, entorno); }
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
  Gestor gestor;
};

void PrintTo(const CasoPregunta& c, std::ostream* os) {
  *os << (c.laberinto ? "Laberinto" : "Menu") << ' ' << NombreGestor(c.gestor);
}

class PreguntaEnPantalla : public ::testing::TestWithParam<CasoPregunta> {};
class PreguntaDelante : public ::testing::TestWithParam<CasoPregunta> {};

// The program (`sendara`, or the maze edition starting in the maze) on a screen of its own
// under the case's window manager, with its home on the screen.
struct ProgramaEnPantalla {
  DatosPrueba datos;
  ServidorX servidor;
  Pantalla pantalla;
  QTemporaryDir tiempo;  // a runtime folder of this run, for the program's lock
  std::unique_ptr<GestorDeVentanas> gestor;
  ProcesoVivo sendara;
  VentanaX home;
  std::string fallo;  // why it did not start; the test fails on it
  std::string omitir;  // why the test cannot run here; it is skipped

  // `herramientas`: the X tools the test runs beside Xvfb, xwininfo and xdotool.
  ProgramaEnPantalla(const CasoPregunta& caso, std::initializer_list<const char*> herramientas) {
    QString falta = HerramientaQueFalta({"Xvfb", "xwininfo", "xdotool"});
    if (falta.isEmpty()) falta = HerramientaQueFalta(herramientas);
    if (!falta.isEmpty()) {
      omitir = falta.toStdString() + " is not installed";
      return;
    }
    if (caso.gestor != Gestor::Ninguno && !HerramientaQueFalta({NombreGestor(caso.gestor)}).isEmpty()) {
      omitir = std::string(NombreGestor(caso.gestor)) + " is not installed";
      return;
    }
    if (servidor.display().isEmpty()) {
      omitir = "Xvfb did not start";
      return;
    }
    if (caso.laberinto) PonerColeccionesLaberinto(datos);
    const QString programa = CopiarPrograma(datos.programa(), caso.laberinto);
    if (programa.isEmpty()) {
      fallo = "cannot copy the program";
      return;
    }
    pantalla.carpeta = datos.programa();
    pantalla.entorno = EntornoX(servidor.display());
    pantalla.entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), tiempo.path());
    gestor = std::make_unique<GestorDeVentanas>(caso.gestor, datos.programa(), pantalla.entorno);
    if (!gestor->error().isEmpty()) {
      fallo = gestor->error().toStdString();
      return;
    }
    sendara.p.setProcessEnvironment(pantalla.entorno);
    sendara.p.start(programa, caso.laberinto ? QStringList{QStringLiteral("S")} : QStringList{});
    if (!sendara.p.waitForStarted(10000)) {
      fallo = "the program did not start";
      return;
    }
    home = VentanaDeTamano(1024, 768, pantalla.entorno, 120);
    if (!home.valida()) {
      fallo = std::string("the home did not show; the program is ") +
              (sendara.p.state() == QProcess::Running ? "running" : "gone, saying: ") + sendara.p.readAll().toStdString() +
              EstadoDelPrograma(sendara.p, pantalla.entorno);
      return;
    }
    QThread::msleep(3000);  // the splash gone, the home painted
  }
};

}  // namespace

TEST_P(PreguntaEnPantalla, LaPreguntaDeSalirSeVeDelanteYTomaElClic) {
  ProgramaEnPantalla programa(GetParam(), {});
  if (!programa.omitir.empty()) SALTAR_SIN_HERRAMIENTA(programa.omitir);
  ASSERT_TRUE(programa.fallo.empty()) << programa.fallo;
  const Pantalla& pantalla = programa.pantalla;
  ProcesoVivo& sendara = programa.sendara;
  const QRect menu = programa.home.rect;

  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    const QImage antes = pantalla.captura();
    pantalla.xdotool({QStringLiteral("mousemove"), QString::number(menu.center().x()), QString::number(menu.center().y())});
    pantalla.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    const QRect pregunta = VentanaDeTamano(382, 144, pantalla.entorno, 10).rect;
    ASSERT_FALSE(pregunta.isEmpty()) << "no question appeared";
    QThread::msleep(1000);  // time to paint

    // Where the question stands, the screen shows it: something new, with its text.
    const QImage ahora = pantalla.captura();
    ASSERT_FALSE(ahora.isNull()) << "no screenshot";
    const QRect dentro = pregunta.intersected(ahora.rect());
    EXPECT_GT(distintos(ahora, antes, dentro), dentro.width() * dentro.height() / 3) << "the screen does not show the question";
    // Its light ground with dark text, not a black box, inside a window manager's frame too.
    EXPECT_GT(claros(ahora, dentro), dentro.width() * dentro.height() / 2) << "the question is not painted";
    EXPECT_GT(oscuros(ahora, dentro), 100) << "the question's text is not on the screen";

    // Its buttons take the pointer: No (at 168, 100 in the dialog, 89 x 33) on the first
    // time, Sí (at 40, 100) on the second.
    const QPoint boton = pregunta.topLeft() + (vez == 1 ? QPoint(168 + 44, 100 + 16) : QPoint(40 + 44, 100 + 16));
    pantalla.xdotool({QStringLiteral("mousemove"), QString::number(boton.x()), QString::number(boton.y())});
    QThread::msleep(200);
    pantalla.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    if (vez == 1) {
      QThread::msleep(1000);
      EXPECT_EQ(sendara.p.state(), QProcess::Running) << "No ended the program";
      EXPECT_TRUE(VentanaDeTamano(382, 144, pantalla.entorno, 0.2).rect.isEmpty()) << "the question stayed after No";
    } else {
      EXPECT_TRUE(sendara.p.waitForFinished(60000)) << "Sí did not end the program";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Escritorio, PreguntaEnPantalla,
                         ::testing::Values(CasoPregunta{false, Gestor::Ninguno}, CasoPregunta{false, Gestor::Twm},
                                           CasoPregunta{false, Gestor::Openbox}, CasoPregunta{true, Gestor::Ninguno},
                                           CasoPregunta{true, Gestor::Twm}, CasoPregunta{true, Gestor::Openbox}),
                         NombrePorValor());

// While the quit question is open, the pupil clicks the program's window beside it and the
// desktop raises the window (as its task bar does): the question stays the window in
// front, and its No still takes the click.
TEST_P(PreguntaDelante, LaPreguntaSigueDelanteSiSeEligeOSeAlzaLaVentana) {
  ProgramaEnPantalla programa(GetParam(), {"xprop"});
  if (!programa.omitir.empty()) SALTAR_SIN_HERRAMIENTA(programa.omitir);
  ASSERT_TRUE(programa.fallo.empty()) << programa.fallo;
  const Pantalla& pantalla = programa.pantalla;
  const QProcessEnvironment& entorno = pantalla.entorno;
  const VentanaX& home = programa.home;
  const QString centro = QString::number(home.rect.center().x()), medio = QString::number(home.rect.center().y());
  pantalla.xdotool({QStringLiteral("mousemove"), centro, medio});
  pantalla.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
  // The first key builds the windows not yet built before it is handled: a while on a
  // loaded machine.
  const VentanaX pregunta = VentanaDeTamano(382, 144, entorno, 60);
  ASSERT_TRUE(pregunta.valida()) << "no question appeared";
  QThread::msleep(1000);
  ASSERT_TRUE(DelanteDe(pregunta.id, home.id, entorno)) << "the question is not in front when it shows";
  // The desktop knows it as the program window's own (WM_TRANSIENT_FOR): what keeps it over
  // that window, and minimises and restores it with it, under a desktop.
  EXPECT_TRUE(PropiedadX(pregunta.id, "WM_TRANSIENT_FOR", entorno).endsWith(QStringLiteral("# ") + home.id))
      << PropiedadX(pregunta.id, "WM_TRANSIENT_FOR", entorno).toStdString();

  // A click on the window beside the question: on the home's top-left part, away from it.
  const QPoint lado = home.rect.topLeft() + QPoint(60, 60);
  ASSERT_FALSE(pregunta.rect.contains(lado));
  pantalla.xdotool({QStringLiteral("mousemove"), QString::number(lado.x()), QString::number(lado.y())});
  pantalla.xdotool({QStringLiteral("click"), QStringLiteral("1")});
  QThread::msleep(1000);
  EXPECT_TRUE(DelanteDe(pregunta.id, home.id, entorno)) << "the window came over the question at a click";

  // The window raised, as a task bar or another program raises it.
  pantalla.xdotool({QStringLiteral("windowraise"), home.id});
  QThread::msleep(1000);
  EXPECT_TRUE(DelanteDe(pregunta.id, home.id, entorno)) << "the window stays over the question once raised";
  if (GetParam().gestor == Gestor::Openbox) {
    pantalla.xdotool({QStringLiteral("windowactivate"), home.id});
    QThread::msleep(1000);
    EXPECT_TRUE(DelanteDe(pregunta.id, home.id, entorno)) << "the window stays over the question once activated";
  }

  // Its No (at 168, 100 in the dialog, 89 x 33) takes the click: the question goes, the
  // program stays.
  const QPoint no = pregunta.rect.topLeft() + QPoint(168 + 44, 100 + 16);
  pantalla.xdotool({QStringLiteral("mousemove"), QString::number(no.x()), QString::number(no.y())});
  QThread::msleep(200);
  pantalla.xdotool({QStringLiteral("click"), QStringLiteral("1")});
  QThread::msleep(1500);
  EXPECT_TRUE(VentanaDeTamano(382, 144, entorno, 0.2).id.isEmpty()) << "the click did not reach the question's No";
  EXPECT_EQ(programa.sendara.p.state(), QProcess::Running) << "No ended the program";
}

INSTANTIATE_TEST_SUITE_P(Escritorio, PreguntaDelante,
                         ::testing::Values(CasoPregunta{false, Gestor::Twm}, CasoPregunta{false, Gestor::Openbox},
                                           CasoPregunta{true, Gestor::Twm}, CasoPregunta{true, Gestor::Openbox}),
                         NombrePorValor());
