// The form base: creation in two phases, main form, activation, close query, keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/app.h"
#include "platform/formbase.h"
#include "platform/label.h"

using platform::App;
using platform::FormBase;

namespace {

QStringList sucesos;

class VentanaPrueba : public FormBase {
 public:
  VentanaPrueba() {
    boton = new QPushButton(cliente());
    cancelar = new QPushButton(cliente());
    edit = new QLineEdit(cliente());
    sucesos << QStringLiteral("componentes");
  }
  void FormCreate() override { sucesos << QStringLiteral("create"); }
  bool permitirCierre = true;
  int activaciones = 0;
  QPushButton* boton;
  QPushButton* cancelar;
  QLineEdit* edit;

 protected:
  void FormActivate() override { ++activaciones; }
  bool FormCloseQuery() override { return permitirCierre; }
};

VentanaPrueba* primera = nullptr;
VentanaPrueba* segunda = nullptr;

class FormasBase : public ::testing::Test {
 protected:
  void SetUp() override {
    App::instancia().reiniciar();
    sucesos.clear();
  }
  void TearDown() override { App::instancia().reiniciar(); }
};

}  // namespace

TEST_F(FormasBase, ElGlobalExisteAntesDelCreateYLaPrimeraEsLaPrincipal) {
  App::instancia().createForm(primera);
  App::instancia().createForm(segunda);
  EXPECT_EQ(sucesos, QStringList({"componentes", "create", "componentes", "create"}));
  EXPECT_EQ(App::instancia().mainForm(), primera);
  EXPECT_EQ(primera->cliente()->size(), QSize(1024, 768));
}

TEST_F(FormasBase, TerminarAntesDeRunNoMuestraNada) {
  App::instancia().createForm(primera);
  App::instancia().terminate();
  EXPECT_EQ(App::instancia().run(), 0);
  EXPECT_TRUE(primera->isHidden());
}

TEST_F(FormasBase, ActivacionExplicitaUnaVezPorTransicion) {
  App::instancia().createForm(primera);
  App::instancia().createForm(segunda);
  App::instancia().mostrar(primera);
  App::instancia().mostrar(primera);
  EXPECT_EQ(primera->activaciones, 1);
  App::instancia().mostrar(segunda);
  EXPECT_FALSE(primera->activa());
  segunda->hide();
  primera->bringToFront();
  EXPECT_EQ(primera->activaciones, 2);
}

TEST_F(FormasBase, ElCierreRechazadoDejaLaVentanaYElAceptadoLaOculta) {
  App::instancia().createForm(primera);
  App::instancia().createForm(segunda);
  App::instancia().mostrar(segunda);
  segunda->permitirCierre = false;
  segunda->close();
  EXPECT_TRUE(segunda->isVisible());
  segunda->permitirCierre = true;
  segunda->close();
  EXPECT_TRUE(segunda->isHidden());
  EXPECT_FALSE(App::instancia().terminated());  // only the main form ends the program
}

TEST_F(FormasBase, IntroYEscPulsanLosBotonesPorDefectoYCancelar) {
  App::instancia().createForm(primera);
  App::instancia().mostrar(primera);
  int aceptar = 0, cancelar = 0;
  QObject::connect(primera->boton, &QPushButton::clicked, [&] { ++aceptar; });
  QObject::connect(primera->cancelar, &QPushButton::clicked, [&] { ++cancelar; });
  primera->setDefaultButton(primera->boton);
  primera->setCancelButton(primera->cancelar);
  primera->edit->setFocus();
  QTest::keyClick(primera->edit, Qt::Key_Return);
  QTest::keyClick(primera->edit, Qt::Key_Enter);
  QTest::keyClick(primera->edit, Qt::Key_Escape);
  EXPECT_EQ(aceptar, 2);
  EXPECT_EQ(cancelar, 1);
  primera->boton->hide();  // a hidden default button is not pressed
  QTest::keyClick(primera->edit, Qt::Key_Return);
  EXPECT_EQ(aceptar, 2);
}

TEST_F(FormasBase, ShowModalDevuelveElResultado) {
  App::instancia().createForm(primera);
  App::instancia().createForm(segunda);
  QTimer::singleShot(0, [] { segunda->setModalResult(6); });
  EXPECT_EQ(segunda->ShowModal(), 6);
  EXPECT_TRUE(segunda->isHidden());
  QTimer::singleShot(0, [] { segunda->close(); });  // the close box is not a yes
  EXPECT_EQ(segunda->ShowModal(), 2);
}

TEST_F(FormasBase, PantallaPequenaDaBarrasDeDesplazamiento) {
  App::instancia().createForm(primera);
  primera->usarDesplazamiento(true);
  EXPECT_EQ(primera->cliente()->size(), QSize(1024, 768));
  EXPECT_LE(primera->height(), 768);
  primera->usarDesplazamiento(false);
  EXPECT_EQ(primera->size(), QSize(1024, 768));
}

// Small forms with a window type of their own: a tool window and a dialog.
template <Qt::WindowType kTipo>
class Pequena : public FormBase {
 public:
  Pequena() : FormBase(200, 100) { setWindowFlags(kTipo); }
};

Pequena<Qt::Tool>* herramienta = nullptr;
Pequena<Qt::Dialog>* dialogo = nullptr;

// The pages share the program's one window: the last shown is in front, a tool window
// lies over the page in front at its own place, and a dialog stays a window of its own.
TEST_F(FormasBase, LasPaginasSonDeUnaVentanaYLaUltimaMostradaVaDelante) {
  auto& app = App::instancia();
  app.createForm(primera);
  app.createForm(segunda);
  app.createForm(herramienta);
  app.createForm(dialogo);
  herramienta->move(700, 0);
  EXPECT_EQ(primera->papel(), FormBase::Papel::Pagina);
  EXPECT_EQ(herramienta->papel(), FormBase::Papel::Superpuesta);
  EXPECT_EQ(dialogo->papel(), FormBase::Papel::Dialogo);
  EXPECT_TRUE(dialogo->isWindow());

  app.mostrar(primera);
  ASSERT_NE(app.ventana(), nullptr);
  EXPECT_TRUE(app.ventana()->isVisible());
  EXPECT_EQ(primera->window(), app.ventana());
  EXPECT_EQ(app.ventana()->size(), QSize(1024, 768));
  app.mostrar(segunda);
  EXPECT_TRUE(primera->isVisible());
  EXPECT_EQ(app.paginaDelante(), segunda);
  EXPECT_EQ(segunda->window(), app.ventana());

  herramienta->show();
  EXPECT_EQ(herramienta->parentWidget(), segunda);
  EXPECT_EQ(herramienta->pos(), QPoint(700, 0));
  EXPECT_TRUE(herramienta->isVisible());

  // The page under the one that goes is in front again; the tool window goes with its page.
  segunda->hide();
  EXPECT_FALSE(herramienta->isVisible());
  EXPECT_EQ(app.paginaDelante(), primera);
  app.mostrar(segunda);  // brought to the front again
  EXPECT_EQ(app.paginaDelante(), segunda);

  // With no page left the window goes once the event loop turns, not in between.
  primera->hide();
  segunda->hide();
  app.mostrar(primera);
  QCoreApplication::processEvents();
  EXPECT_TRUE(app.ventana()->isVisible());
  primera->hide();
  QCoreApplication::processEvents();
  EXPECT_FALSE(app.ventana()->isVisible());
}

// The window's title is the caption the page in front is given to show, or the program's
// name for a page whose caption is only its design name; a hidden page whose controls are
// drawn off the screen (to have their glyphs ready) takes neither the title nor the front.
TEST_F(FormasBase, LaVentanaSeTitulaPorLaPaginaDeDelanteNuncaPorSuNombreDeDiseno) {
  auto& app = App::instancia();
  const QString programa = QGuiApplication::applicationDisplayName();
  app.createForm(primera);
  primera->setObjectName(QStringLiteral("primera"));
  primera->setWindowTitle(QStringLiteral("Menú del centro"));
  app.mostrar(primera);
  EXPECT_EQ(app.ventana()->windowTitle(), QStringLiteral("Menú del centro"));

  // Made while the window is on the screen, as the module windows are.
  app.createForm(segunda);
  segunda->setObjectName(QStringLiteral("segunda"));
  segunda->setWindowTitle(QStringLiteral("segunda"));
  platform::PrepararLetras(segunda);
  EXPECT_EQ(app.paginaDelante(), primera);
  EXPECT_EQ(app.ventana()->windowTitle(), QStringLiteral("Menú del centro"));

  app.mostrar(segunda);
  EXPECT_EQ(app.ventana()->windowTitle(), programa);
  segunda->setWindowTitle(QString());
  EXPECT_EQ(app.ventana()->windowTitle(), programa);
  segunda->setWindowTitle(QStringLiteral("Estadísticas del centro"));
  EXPECT_EQ(app.ventana()->windowTitle(), QStringLiteral("Estadísticas del centro"));
  segunda->hide();
  EXPECT_EQ(app.ventana()->windowTitle(), QStringLiteral("Menú del centro"));
}

Pequena<Qt::Window>* pequena = nullptr;

// Full screen (the maze edition): the window is frameless, in the full-screen state and on
// the whole screen from its first showing, whatever page is in front; a smaller page
// stands in its middle; brought back from the task bar it is full screen again.
TEST_F(FormasBase, APantallaCompletaLaVentanaCubreLaPantallaConCualquierPagina) {
  auto& app = App::instancia();
  app.setPantallaCompleta(true);
  app.createForm(pequena);
  app.createForm(primera);
  const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
  app.mostrar(pequena);
  QCoreApplication::processEvents();
  QWidget* v = app.ventana();
  EXPECT_TRUE(v->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(v->windowState() & Qt::WindowFullScreen);
  EXPECT_EQ(v->geometry(), pantalla);
  EXPECT_EQ(pequena->geometry(), QRect(QPoint((pantalla.width() - 200) / 2, (pantalla.height() - 100) / 2), QSize(200, 100)));
  app.mostrar(primera);
  EXPECT_EQ(v->geometry(), pantalla);

  v->showMinimized();
  app.ventanaAlFrente();
  EXPECT_TRUE(v->windowState() & Qt::WindowFullScreen);
  EXPECT_FALSE(v->windowState() & Qt::WindowMinimized);
}

// A question over a page (the dialog's modal showing), and the desktop taking the window's
// activation and giving it back, leave the page active without running its activation
// again; entering it from another page does.
TEST_F(FormasBase, UnaPreguntaSobreLaPaginaNoVuelveAActivarla) {
  auto& app = App::instancia();
  app.createForm(primera);
  app.createForm(segunda);
  app.createForm(dialogo);
  app.mostrar(primera);
  ASSERT_EQ(primera->activaciones, 1);

  QWindow* dueno = nullptr;
  QTimer::singleShot(0, [&] {
    dueno = dialogo->windowHandle() ? dialogo->windowHandle()->transientParent() : nullptr;
    QEvent desactivar(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(app.ventana(), &desactivar);
    dialogo->setModalResult(6);
  });
  EXPECT_EQ(dialogo->ShowModal(), 6);
  QEvent activar(QEvent::WindowActivate);
  QCoreApplication::sendEvent(app.ventana(), &activar);
  QCoreApplication::processEvents();
  EXPECT_EQ(dueno, app.ventana()->windowHandle());  // the question is the window's
  EXPECT_TRUE(primera->activa());
  EXPECT_EQ(app.formActiva(), primera);
  EXPECT_EQ(primera->activaciones, 1);

  app.mostrar(segunda);
  app.mostrar(primera);
  EXPECT_EQ(primera->activaciones, 2);
}

// A close request on the window goes to the page in front, whose own close path decides.
TEST_F(FormasBase, CerrarLaVentanaCierraLaPaginaDeDelante) {
  auto& app = App::instancia();
  app.createForm(primera);
  app.createForm(segunda);
  app.mostrar(primera);
  app.mostrar(segunda);
  segunda->permitirCierre = false;
  app.ventana()->close();
  EXPECT_TRUE(segunda->isVisible());
  segunda->permitirCierre = true;
  app.ventana()->close();
  EXPECT_TRUE(segunda->isHidden());
  EXPECT_EQ(app.paginaDelante(), primera);
  EXPECT_FALSE(app.terminated());
  app.ventana()->close();  // the main form's close ends the program
  EXPECT_TRUE(app.terminated());
}

// Called to the front (a second start) with no page on show, the program goes home.
TEST_F(FormasBase, TraerAlFrenteSinPaginaVuelveAInicio) {
  auto& app = App::instancia();
  app.createForm(primera);
  app.createForm(segunda);
  app.traerAlFrente();  // before the window was ever on screen: nothing
  EXPECT_FALSE(primera->isVisible());
  app.setVueltaAInicio([&](FormBase*) { app.mostrar(primera); });
  app.mostrar(segunda);
  segunda->hide();
  app.traerAlFrente();
  EXPECT_TRUE(primera->isVisible());
  EXPECT_EQ(app.paginaDelante(), primera);
  app.setVueltaAInicio({});
}

// A page shown again in front of another is painted whole in the window.
TEST_F(FormasBase, LaPaginaQueVuelveDelanteSePintaEntera) {
  auto& app = App::instancia();
  app.createForm(primera);
  app.createForm(segunda);
  auto colorear = [](VentanaPrueba* v, QColor c) {
    QPalette p = v->cliente()->palette();
    p.setColor(QPalette::Window, c);
    v->cliente()->setPalette(p);
  };
  colorear(primera, QColor(200, 120, 40));
  colorear(segunda, QColor(20, 40, 200));
  auto pantalla = [&] {
    QCoreApplication::processEvents();
    QBackingStore* b = app.ventana()->backingStore();
    const auto* imagen = b ? dynamic_cast<const QImage*>(b->paintDevice()) : nullptr;
    return imagen ? imagen->copy() : QImage();
  };
  app.mostrar(primera);
  const QImage antes = pantalla();
  ASSERT_EQ(antes.size(), QSize(1024, 768));
  EXPECT_EQ(antes.pixelColor(10, 500), QColor(200, 120, 40));
  app.mostrar(segunda);
  EXPECT_EQ(pantalla().pixelColor(10, 500), QColor(20, 40, 200));
  segunda->hide();
  EXPECT_TRUE(pantalla() == antes);
}

// A form that goes with the focus inside hands the keys to what is in front after it: a
// tool window to its page, a page to the page under it.
TEST_F(FormasBase, LasTeclasPasanALoQueQuedaDelante) {
  auto& app = App::instancia();
  app.createForm(primera);
  app.createForm(segunda);
  app.createForm(herramienta);
  app.mostrar(primera);
  app.mostrar(segunda);
  auto* campo = new QLineEdit(herramienta->cliente());
  herramienta->show();
  campo->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), campo);
  herramienta->hide();
  EXPECT_EQ(QApplication::focusWidget(), segunda);

  segunda->edit->setFocus();
  segunda->hide();
  EXPECT_EQ(QApplication::focusWidget(), primera);
  int aceptar = 0;
  QObject::connect(primera->boton, &QPushButton::clicked, [&] { ++aceptar; });
  primera->setDefaultButton(primera->boton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(aceptar, 1);
}
