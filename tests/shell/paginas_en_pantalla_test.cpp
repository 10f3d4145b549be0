// The page panels on a real X server (Xvfb): after a page slides in (the classic program)
// or rolls in (the maze edition), tick by tick and at its end, and after back steps that
// hide controls on it, the screen shows of the page exactly what a full repaint of the
// window draws there. The windows with a sliding page: the degrees window, the higher,
// intermediate and basic levels, over the shipped data. And a panel resized with static
// contents, as a slide's tick resizes a page, shows what a full repaint of it draws.
//
// The test program itself runs the windows on the X server: the case starts Xvfb and runs
// its own case again in a child test program on it (Qt's X11 platform), where the screen
// is read back from the X server. Skipped when Xvfb is not installed.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <functional>
#include <ostream>

#include "data/edicion.h"
#include "data/enlace.h"
#include "data/entradas.h"
#include "data/mapa_areas.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "platform/transicion.h"
#include "shell/arranque.h"
#include "support/herramientas.h"
#include "support/nombre_caso.h"
#include "support/pantalla_x.h"
#include "support/pintado.h"
#include "support/raton.h"
#include "support/ventanas.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

namespace {

// Set in the child test program, which runs the case on the X server it names.
constexpr char kEnX[] = "SENDARA_PAGINAS_EN_X";

struct CasoPaginas {
  bool laberinto;
};

void PrintTo(const CasoPaginas& c, std::ostream* os) { *os << (c.laberinto ? "Laberinto" : "Clasica"); }

// A case on the X screen: run again in a child test program on an X server of its own,
// where the screen of a window is compared with a full repaint of it.
class EnPantallaX : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    if (enX()) ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  }

  // This test program is the child, on the X server.
  static bool enX() { return !qEnvironmentVariableIsEmpty(kEnX); }

  // The case again, in a child test program on an X server of its own.
  void enServidorPropio() {
    const QString falta = HerramientaQueFalta({"Xvfb"});
    if (!falta.isEmpty()) SALTAR_SIN_HERRAMIENTA(falta.toStdString() + " is not installed");
    const ServidorX servidor;
    if (servidor.display().isEmpty()) SALTAR_SIN_HERRAMIENTA("Xvfb did not start");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment entorno = EntornoX(servidor.display());
    entorno.insert(QString::fromLatin1(kEnX), QStringLiteral("1"));
    entorno.insert(QStringLiteral("SENDARA_CAPTURAS"), datos.programa());
    ProcesoVivo hijo;
    hijo.p.setProcessEnvironment(entorno);
    hijo.p.setProcessChannelMode(QProcess::MergedChannels);
    hijo.p.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromLatin1(info->test_suite_name()),
                                                           QString::fromLatin1(info->name()))});
    const bool acabo = hijo.p.waitForFinished(280000);
    const QByteArray salida = hijo.p.readAll();
    EXPECT_TRUE(acabo) << "the child test program did not end:\n" << salida.toStdString();
    EXPECT_EQ(hijo.p.exitStatus(), QProcess::NormalExit) << salida.toStdString();
    EXPECT_EQ(hijo.p.exitCode(), 0) << salida.toStdString();
    EXPECT_TRUE(salida.contains("[  PASSED  ] 1 test")) << salida.toStdString();
  }

  // What X shows of the window of `pagina` (its own pixels, read from the server) against
  // a full render of it: the page, its title panels above it and whatever a step uncovered.
  // A failure names the moment and the part that differs, and keeps both pictures.
  void comparar(QWidget* pagina, const char* momento) {
    QCoreApplication::processEvents();
    QWidget* ventana = pagina->window();
    QImage pantalla = QGuiApplication::primaryScreen()->grabWindow(ventana->winId()).toImage();
    QImage render = ventana->grab().toImage();
    pantalla = pantalla.convertToFormat(QImage::Format_RGB32);
    render = render.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(pantalla.size(), render.size()) << momento;
    int distintos = 0;
    QRect zona;
    for (int y = 0; y < render.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(pantalla.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(render.constScanLine(y));
      for (int x = 0; x < render.width(); ++x)
        if (a[x] != b[x]) {
          ++distintos;
          zona |= QRect(x, y, 1, 1);
        }
    }
    if (distintos == 0) return;
    const QString base = qEnvironmentVariable("SENDARA_CAPTURAS", QDir::tempPath()) + QLatin1Char('/') +
                         QString::fromLatin1(momento).replace(QLatin1Char(' '), QLatin1Char('_'));
    pantalla.save(base + QStringLiteral("_pantalla.png"));
    render.save(base + QStringLiteral("_render.png"));
    const auto texto = [](const QRect& r) {
      return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
    };
    ADD_FAILURE() << momento << ": " << distintos << " pixels of the window differ from a full repaint, within "
                  << texto(zona) << " (the page " << pagina->objectName().toStdString() << ": "
                  << texto(QRect(pagina->mapTo(ventana, QPoint(0, 0)), pagina->size())) << "); pictures in "
                  << base.toStdString() << "_*.png";
  }
};

class PaginaEnPantalla : public EnPantallaX, public ::testing::WithParamInterface<CasoPaginas> {
 protected:
  void SetUp() override {
    EnPantallaX::SetUp();
    if (!enX() || HasFatalFailure()) return;
    if (GetParam().laberinto) EdicionPrograma = Edicion::Laberinto;
    IniciarEnlace(QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2));
    ASSERT_EQ(ErrorArranque, 0);
    ASSERT_TRUE(CrearVentanas());
  }

  // The window on the screen, its paints done.
  static void mostrar(platform::FormBase* f) {
    platform::App::instancia().mostrar(f);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QCoreApplication::processEvents();
  }

  // The page's slide or roll to its end, the screen compared with a full repaint at every
  // tick and at the end.
  void hastaElFinal(QWidget* pagina, platform::Timer* slide, const char* nombre) {
    QCoreApplication::processEvents();
    for (int tic = 0; tic < 200; ++tic) {
      platform::Timer* t = slide && slide->Enabled() ? slide : nullptr;
      if (!t)
        if (QWidget* rollo = platform::TransicionEnCurso(pagina)) t = rollo->findChild<platform::Timer*>();
      if (!t) break;
      avanzar(qMax(1, t->Interval()));
      comparar(pagina, QStringLiteral("%1 tick %2").arg(QString::fromLatin1(nombre)).arg(tic).toLatin1().constData());
      if (HasFailure()) return;
    }
    comparar(pagina, nombre);
  }
};

// Area `area` of a map, as the pointer finds it: moved over, then clicked.
void ClicArea(platform::PictureBox* mapa, TipoMapa tipo, int area) {
  QPoint p;
  for (int x = 1; x <= 281 && p.isNull(); ++x)
    for (int y = 1; y <= 220 && p.isNull(); ++y)
      if (AreaBajoPuntero(tipo, x, y) == area) p = QPoint(x, y);
  ASSERT_FALSE(p.isNull()) << "no area " << area;
  QMouseEvent mueve(QEvent::MouseMove, p, mapa->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(mapa, &mueve);
  QTest::mouseClick(mapa, Qt::LeftButton, {}, p);
}

// A vocational window by place, through the mouse: Aragón, then its first province and
// that province's first locality, until the grid of places is on show.
template <class Ventana>
void PrimerLugarDeAragon(Ventana* v) {
  ClicArea(v->mapa, TipoMapa::Regiones, 2);
  ClicFila(v->ListSelLugFP, 0);
  if (!v->reja->isVisible()) ClicFila(v->ListSelLugFP, 0);
}

// The row of a list whose text starts with `texto`; -1 when none.
int FilaCon(QListWidget* l, const QString& texto) {
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->text().trimmed().startsWith(texto)) return i;
  return -1;
}

}  // namespace

TEST_P(PaginaEnPantalla, CadaPaginaDeslizadaEsLaDeUnRepintadoEntero) {
  if (!enX()) {
    enServidorPropio();
    return;
  }

  // Degrees: Ciencias de la Salud, Medicina; its universities page slides in.
  EntrarEnGrados(Origen::Menu);
  mostrar(Form1);
  QTest::mouseClick(Form1->BotMenuGrados, Qt::LeftButton);
  const int rama = FilaCon(Form1->Listramas, QStringLiteral("Ciencias de la Salud"));
  ASSERT_GE(rama, 0);
  ClicFila(Form1->Listramas, rama);
  int medicina = -1;
  for (int r = 0; r < Form1->listgrados->rowCount() && medicina < 0; ++r)
    if (Form1->listgrados->cell(0, r).trimmed() == QStringLiteral("Medicina")) medicina = r;
  ASSERT_GE(medicina, 0);
  ClicFila(Form1->listgrados, medicina);
  hastaElFinal(Form1->deslizamiento.pagina(), Form1->TimerSlide, "grados");
  Form1->hide();

  // Higher level, by place: Aragón, Huesca, its first locality; the grid of places slides
  // in. Two back steps: to the localities, then to the region map.
  EntrarEnSuperior(Origen::Menu);
  mostrar(Form8);
  QTest::mouseClick(Form8->MenuFP2, Qt::LeftButton);
  PrimerLugarDeAragon(Form8);
  ASSERT_TRUE(Form8->reja->isVisible());
  hastaElFinal(Form8->deslizamiento.pagina(), Form8->TimerSlide, "superior");
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  hastaElFinal(Form8->deslizamiento.pagina(), Form8->TimerSlide, "superior atras 1");
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  hastaElFinal(Form8->deslizamiento.pagina(), Form8->TimerSlide, "superior atras 2");
  Form8->hide();

  // Intermediate level, by place: Aragón, Huesca, its first locality.
  EntrarEnMedio(Origen::Menu);
  mostrar(Form3);
  avanzar(3000);  // the buttons' intro
  QTest::mouseClick(Form3->botLug2, Qt::LeftButton);
  PrimerLugarDeAragon(Form3);
  ASSERT_TRUE(Form3->reja->isVisible());
  hastaElFinal(Form3->deslizamiento.pagina(), Form3->TimerSlide, "medio");
  Form3->hide();

  // Basic level, by place: Aragón, Huesca, its first locality.
  EntrarEnIniPro(Origen::Menu);
  mostrar(FIniPro);
  QTest::mouseClick(FIniPro->BotLug, Qt::LeftButton);
  PrimerLugarDeAragon(FIniPro);
  ASSERT_TRUE(FIniPro->reja->isVisible());
  hastaElFinal(FIniPro->deslizamiento.pagina(), FIniPro->TimerSlide, "basica");
}

INSTANTIATE_TEST_SUITE_P(Escritorio, PaginaEnPantalla,
                         ::testing::Values(CasoPaginas{false}, CasoPaginas{true}), NombrePorValor());

namespace {

class PanelEnPantalla : public EnPantallaX {};

}  // namespace

// A slide's tick resizes the page with static contents: Qt repaints only what the resize
// uncovers, and the panel what it draws by its size (its bevel's edges; under its centred
// caption, all of it). Read back from X, the window is then what a full repaint draws.
TEST_F(PanelEnPantalla, ElPanelRedimensionadoConContenidoFijoEsUnRepintadoEntero) {
  if (!enX()) {
    enServidorPropio();
    return;
  }
  QWidget ventana;
  ventana.resize(400, 300);
  auto* panel = new platform::Panel(&ventana);
  panel->setObjectName(QStringLiteral("panel"));
  panel->move(100, 50);
  panel->setColor(QColor(0xffc02020));
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  for (const PanelRedimensionado& c : kPanelesRedimensionados) {
    SCOPED_TRACE(c.que);
    panel->setBevel(c.bisel);
    panel->setCaption(QString::fromUtf8(c.caption));
    panel->resize(c.antes);
    comparar(panel, (std::string(c.que) + " before").c_str());
    panel->setAttribute(Qt::WA_StaticContents, true);
    panel->resize(c.despues);
    panel->setAttribute(Qt::WA_StaticContents, false);
    comparar(panel, c.que);
  }
}
