// The form base: creation in two phases, main form, activation, close query, keys.

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/app.h"
#include "platform/formbase.h"

using platform::App;
using platform::FormBase;

namespace {

QStringList registro;

class Ventana : public FormBase {
 public:
  Ventana() {
    boton = new QPushButton(cliente());
    cancelar = new QPushButton(cliente());
    edit = new QLineEdit(cliente());
    registro << QStringLiteral("componentes");
  }
  void FormCreate() override { registro << QStringLiteral("create"); }
  bool permitirCierre = true;
  int activaciones = 0;
  QPushButton* boton;
  QPushButton* cancelar;
  QLineEdit* edit;

 protected:
  void FormActivate() override { ++activaciones; }
  bool FormCloseQuery() override { return permitirCierre; }
};

Ventana* primera = nullptr;
Ventana* segunda = nullptr;

class FormasBase : public ::testing::Test {
 protected:
  void SetUp() override {
    App::instancia().reiniciar();
    registro.clear();
  }
  void TearDown() override { App::instancia().reiniciar(); }
};

}  // namespace

TEST_F(FormasBase, ElGlobalExisteAntesDelCreateYLaPrimeraEsLaPrincipal) {
  App::instancia().createForm(primera);
  App::instancia().createForm(segunda);
  EXPECT_EQ(registro, QStringList({"componentes", "create", "componentes", "create"}));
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

// A window put away gives its screen buffer back; shown again, it is painted whole, the
// same as the first time.
TEST_F(FormasBase, UnaVentanaGuardadaDevuelveSuBufferYVuelveEntera) {
  App::instancia().createForm(primera);
  primera->cliente()->setAutoFillBackground(true);
  QPalette p = primera->cliente()->palette();
  p.setColor(QPalette::Window, QColor(200, 120, 40));
  primera->cliente()->setPalette(p);
  primera->boton->setGeometry(100, 100, 200, 40);
  auto pantalla = [] {
    QCoreApplication::processEvents();
    QBackingStore* b = primera->backingStore();
    const auto* imagen = b ? dynamic_cast<const QImage*>(b->paintDevice()) : nullptr;
    return imagen ? imagen->copy() : QImage();
  };
  App::instancia().mostrar(primera);
  const QImage antes = pantalla();
  ASSERT_FALSE(antes.isNull());
  ASSERT_EQ(antes.size(), primera->size());
  EXPECT_EQ(antes.pixelColor(10, 500), QColor(200, 120, 40));
  primera->hide();
  EXPECT_TRUE(primera->backingStore()->size().isEmpty());
  App::instancia().mostrar(primera);
  const QImage despues = pantalla();
  EXPECT_EQ(primera->backingStore()->size(), primera->size());
  EXPECT_TRUE(despues == antes);
}
