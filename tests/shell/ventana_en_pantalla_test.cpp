// The programs themselves on a real X server (Xvfb), under a desktop window manager, a
// plain one and none: the maze edition's window is full screen the way desktops do it
// (the desktop's full-screen state, no decoration, the whole screen), the classic one a
// framed window of its own size, and the title bar and task bar name the program or the
// caption of the page in front, never a form's design name, from the first showing until
// every window is built. Skipped when Xvfb or the X tools are not installed.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <ostream>

#include "support/datos_prueba.h"
#include "support/herramientas.h"
#include "support/laberinto.h"
#include "support/nombre_caso.h"
#include "support/pantalla_x.h"

namespace {

struct CasoVentana {
  bool laberinto;  // the maze edition
  bool animada;    // its animated start: the maze is the home
  Gestor gestor;
};

void PrintTo(const CasoVentana& c, std::ostream* os) {
  *os << (c.laberinto ? (c.animada ? "Laberinto" : "LaberintoSinAnimacion") : "Clasica") << ' ' << NombreGestor(c.gestor);
}

// The names of the program's forms: none of them is ever a title.
const QStringList kNombresDeDiseno = {
    QStringLiteral("form0"),     QStringLiteral("form9"),   QStringLiteral("Form1"),   QStringLiteral("Form2"),
    QStringLiteral("Form3"),     QStringLiteral("Form4"),   QStringLiteral("Form5"),   QStringLiteral("Form6"),
    QStringLiteral("Form7"),     QStringLiteral("Form8"),   QStringLiteral("FIniPro"), QStringLiteral("Certifica"),
    QStringLiteral("profe"),     QStringLiteral("FormCat"), QStringLiteral("Flomce"),  QStringLiteral("FormCon"),
    QStringLiteral("FormEstGra"), QStringLiteral("Estadisticas")};

// The fields of _MOTIF_WM_HINTS (flags, functions, decorations, ...); empty when unset.
QList<uint> HintsMotif(const QString& ventana, const QProcessEnvironment& entorno) {
  const QString texto = PropiedadX(ventana, "_MOTIF_WM_HINTS", entorno);
  QList<uint> campos;
  const int igual = texto.indexOf(QLatin1Char('='));
  if (igual < 0) return campos;
  for (const QString& c : texto.mid(igual + 1).split(QLatin1Char(','))) campos << c.trimmed().toUInt(nullptr, 16);
  return campos;
}

class VentanaEnPantalla : public ::testing::TestWithParam<CasoVentana> {};

}  // namespace

TEST_P(VentanaEnPantalla, PantallaCompletaSoloElLaberintoYTituloSinNombresDeDiseno) {
  const CasoVentana caso = GetParam();
  const QString falta = HerramientaQueFalta({"Xvfb", "xwininfo", "xprop"});
  if (!falta.isEmpty()) SALTAR_SIN_HERRAMIENTA(falta.toStdString() + " is not installed");
  if (caso.gestor != Gestor::Ninguno && !HerramientaQueFalta({NombreGestor(caso.gestor)}).isEmpty())
    SALTAR_SIN_HERRAMIENTA(std::string(NombreGestor(caso.gestor)) + " is not installed");

  DatosPrueba datos;
  if (caso.laberinto) PonerColeccionesLaberinto(datos);
  const QString programa = CopiarPrograma(datos.programa(), caso.laberinto);
  ASSERT_FALSE(programa.isEmpty());

  const ServidorX servidor;
  if (servidor.display().isEmpty()) SALTAR_SIN_HERRAMIENTA("Xvfb did not start");
  QProcessEnvironment entorno = EntornoX(servidor.display());
  QTemporaryDir tiempo;  // a runtime folder of this run, for the maze edition's lock
  entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), tiempo.path());
  const GestorDeVentanas gestor(caso.gestor, datos.programa(), entorno);
  ASSERT_TRUE(gestor.error().isEmpty()) << gestor.error().toStdString();

  ProcesoVivo sendara;
  sendara.p.setProcessEnvironment(entorno);
  sendara.p.start(programa, caso.laberinto ? QStringList{caso.animada ? QStringLiteral("S") : QStringLiteral("N")} : QStringList{});
  ASSERT_TRUE(sendara.p.waitForStarted(10000));
  const VentanaX ventana = VentanaDeTamano(1024, 768, entorno, 120);
  ASSERT_TRUE(ventana.valida()) << "the program's window did not show; the program is "
                                << (sendara.p.state() == QProcess::Running ? "running" : "gone, saying: ")
                                << sendara.p.readAll().toStdString() << EstadoDelPrograma(sendara.p, entorno);

  // The title from the first showing on, while the other windows are built behind the
  // home: the maze is the program; the main menu has a caption of its own.
  const QString titulo = caso.laberinto && caso.animada ? QStringLiteral("SendaraWindows21_22") : QStringLiteral("Quimbay");
  QElapsedTimer reloj;
  reloj.start();
  QStringList vistos;
  while (reloj.elapsed() < 10000) {
    const QString t = TituloX(ventana.id, entorno);
    if (!vistos.contains(t)) vistos << t;
    QThread::msleep(300);
  }
  EXPECT_EQ(vistos, QStringList{titulo});
  for (const QString& t : vistos) EXPECT_FALSE(kNombresDeDiseno.contains(t)) << t.toStdString();

  const QString estado = PropiedadX(ventana.id, "_NET_WM_STATE", entorno);
  const QList<uint> motif = HintsMotif(ventana.id, entorno);
  const bool sinDecoracion = motif.size() >= 3 && (motif[0] & 0x2) && motif[2] == 0;
  const QRect sitio = RectanguloVisible(ventana.id, entorno, 5);
  if (caso.laberinto) {
    EXPECT_TRUE(estado.contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN"))) << estado.toStdString();
    EXPECT_TRUE(sinDecoracion) << PropiedadX(ventana.id, "_MOTIF_WM_HINTS", entorno).toStdString();
    EXPECT_EQ(sitio, QRect(0, 0, 1024, 768)) << "the window is not whole on the screen";
  } else {
    EXPECT_FALSE(estado.contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN"))) << estado.toStdString();
    EXPECT_FALSE(sinDecoracion) << PropiedadX(ventana.id, "_MOTIF_WM_HINTS", entorno).toStdString();
    EXPECT_EQ(sitio.size(), QSize(1024, 768));
  }
  EXPECT_TRUE(gestor.sigue()) << NombreGestor(caso.gestor) << " ended";
}

INSTANTIATE_TEST_SUITE_P(Escritorio, VentanaEnPantalla,
                         ::testing::Values(CasoVentana{true, true, Gestor::Openbox}, CasoVentana{true, true, Gestor::Twm},
                                           CasoVentana{true, true, Gestor::Ninguno}, CasoVentana{true, false, Gestor::Openbox},
                                           CasoVentana{false, false, Gestor::Openbox}),
                         NombrePorValor());
