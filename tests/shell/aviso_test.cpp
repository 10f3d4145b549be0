// The shared dialog: its answers in every mode, the name prompt's loop and byte cut,
// the plain layout after every closing, and the quit sequence of the main menu.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "data/enlace.h"
#include "data/programa.h"
#include "platform/app.h"
#include "support/servicios_falsos.h"
#include "platform/texto.h"
#include "platform/timer.h"
#include "shell/aviso.h"
#include "shell/modulos.h"
#include "shell/principal.h"
#include "support/datos_prueba.h"

namespace {

void OlvidarVentanas() {
  platform::App::instancia().reiniciar();
  form0 = nullptr;
  Form4 = nullptr;
}

class Aviso : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarEstadoCompartido();
    OlvidarVentanas();
    NombreConsejo.clear();
    txt[49] = QStringLiteral("¿Quieres salir del programa?");
    txt[140] = QStringLiteral("No");
    txt[141] = QStringLiteral("Sí");
    txt[329] = QStringLiteral("¿Empezar de nuevo?");
    txt[339] = QStringLiteral("Escribe tu nombre");
    NombreCentro = QStringLiteral("IES Río Tajo, Talavera");
    // The main menu needs its sign picture from a data folder.
    RutaDatos = datos.datos();
    auto& app = platform::App::instancia();
    app.createForm(form0);
    app.createForm(Form4);
    InstalarEntornoDelPrograma();  // the questions are the shared dialog's
  }
  void TearDown() override {
    InstalarEntorno(nullptr);
    OlvidarVentanas();
    NombreConsejo.clear();
    ReiniciarEstadoCompartido();
  }
  DatosPrueba datos;

  // What the dialog showed at one showing.
  struct Vista {
    QString pregunta, segunda, texto;
    bool campo, segundaVisible, botonNo;
  };
  static Vista ver() {
    return {Form4->LabelNombre->text(), Form4->LabelNombre2->text(), Form4->EditNombre->text(),
            platform::FormBase::visibleFlag(Form4->EditNombre),
            platform::FormBase::visibleFlag(Form4->LabelNombre2), platform::FormBase::visibleFlag(Form4->ShadowNo)};
  }
  // Answers every showing from a script of (answer, typed text), recording what it showed.
  void guion(QList<std::pair<int, QString>> pasos) {
    falsos.alModal = [this, pasos](platform::FormBase*) mutable {
      vistas.append(ver());
      if (pasos.isEmpty()) return int(platform::mrCancel);
      const auto paso = pasos.takeFirst();
      if (platform::FormBase::visibleFlag(Form4->EditNombre)) Form4->EditNombre->setText(paso.second);
      return paso.first;
    };
  }

  platform::ServiciosFalsos falsos;
  platform::ConServicios con{falsos};
  QList<Vista> vistas;
};

// Runs the real modal loop of the dialog and does `accion` inside it.
int ModalReal(const std::function<void()>& accion) {
  QTimer::singleShot(0, Form4, accion);
  // A loop that nothing ended would hang the suite: end it with a result no case expects.
  QTimer guarda;
  guarda.setSingleShot(true);
  QObject::connect(&guarda, &QTimer::timeout, [] { Form4->setModalResult(99); });
  guarda.start(3000);
  return Form4->ShowModal();
}

}  // namespace

// A question as the pupil meets it: the dialog comes up with the question and its two
// answers in view, inside its client area and apart, titled with the centre's name, and
// a mouse click on an answer closes it with that answer.
TEST_F(Aviso, SeVeConLaPreguntaYContestaAlRaton) {
  struct {
    const char* caso;
    QWidget* (*boton)();
    int esperado;
  } casos[] = {
      {"si", [] { return static_cast<QWidget*>(Form4->ShadowSi); }, platform::mrYes},
      {"no", [] { return static_cast<QWidget*>(Form4->ShadowNo); }, platform::mrCancel},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    falsos.respuestasModales = {-1};  // the real modal loop
    int respuesta = -1;
    QTimer::singleShot(0, Form4, [&c] {
      ASSERT_TRUE(Form4->isVisible());
      EXPECT_EQ(Form4->windowTitle(), NombreCentro);
      EXPECT_TRUE(Form4->LabelNombre->isVisible());
      EXPECT_EQ(Form4->LabelNombre->text(), txt[49]);
      const QRect cliente = Form4->cliente()->rect();
      QList<QWidget*> vistos = {Form4->LabelNombre, Form4->ShadowSi, Form4->ShadowNo};
      for (QWidget* w : vistos) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_TRUE(cliente.contains(w->geometry())) << w->objectName().toStdString();
        EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(w->property("text").toString()))
            << w->objectName().toStdString();
      }
      EXPECT_FALSE(Form4->ShadowSi->geometry().intersects(Form4->ShadowNo->geometry()));
      EXPECT_FALSE(Form4->LabelNombre->geometry().intersects(Form4->ShadowSi->geometry()));
      EXPECT_FALSE(Form4->EditNombre->isVisible());
      QWidget* b = c.boton();
      QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    });
    QTimer guarda;  // a loop that nothing ended would hang the suite
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] { Form4->setModalResult(99); });
    guarda.start(3000);
    respuesta = Programa().preguntaSiNo(txt[49]);
    EXPECT_EQ(respuesta, c.esperado);
    EXPECT_FALSE(Form4->isVisible());
  }
}

TEST_F(Aviso, ElDialogoRealDaSeisSoloAlSi) {
  // Modal results of the real loop: yes is 6, everything else is not.
  struct {
    const char* caso;
    bool conCampo;
    std::function<void()> accion;
    int esperado;
  } casos[] = {
      {"boton si", false, [] { Form4->ShadowSi->click(); }, platform::mrYes},
      {"boton no", false, [] { Form4->ShadowNo->click(); }, platform::mrCancel},
      {"Intro", false, [] { QTest::keyClick(Form4, Qt::Key_Return); }, platform::mrYes},
      {"Intro del teclado numerico en el campo", true,
       [] { QTest::keyClick(Form4->EditNombre, Qt::Key_Enter); }, platform::mrYes},
      {"Esc", false, [] { QTest::keyClick(Form4, Qt::Key_Escape); }, platform::mrCancel},
      {"Esc en el campo", true, [] { QTest::keyClick(Form4->EditNombre, Qt::Key_Escape); }, platform::mrCancel},
      {"caja de cierre", false, [] { Form4->close(); }, platform::mrCancel},
  };
  falsos.respuestasModales.clear();
  for (const auto& c : casos) {
    falsos.respuestasModales = {-1};  // the real modal loop
    Form4->LabelNombre->setText(txt[329]);
    Form4->EditNombre->setVisible(c.conCampo);
    EXPECT_EQ(ModalReal(c.accion), c.esperado) << c.caso;
    EXPECT_EQ(Form4->modalResult(), c.esperado) << c.caso;
    EXPECT_FALSE(Form4->isVisible()) << c.caso;
    EXPECT_FALSE(platform::FormBase::visibleFlag(Form4->EditNombre)) << c.caso;
  }
}

TEST_F(Aviso, EsperaConElNombreEscritoYLoCortaA45Bytes) {
  falsos.respuestasModales = {-1};
  const int r = ModalReal([] {
    EXPECT_TRUE(Form4->isVisible());
    QTest::keyClicks(Form4->EditNombre, QStringLiteral("Iker"));
    QTest::keyClick(Form4->EditNombre, Qt::Key_Return);
  });
  // Not through PedirNombreAlumno: the caller reads the field after the dialog closed.
  EXPECT_EQ(r, platform::mrYes);
  EXPECT_EQ(Form4->EditNombre->text(), QStringLiteral("Iker"));

  struct {
    QString escrito, guardado;
  } casos[] = {
      {QString(50, QLatin1Char('a')), QString(45, QLatin1Char('a'))},
      {QString(43, QLatin1Char('a')) + QStringLiteral("á"), QString(43, QLatin1Char('a')) + QStringLiteral("á")},
      // 44 plain letters and a two-byte one: the cut falls inside it, which is dropped.
      {QString(44, QLatin1Char('a')) + QStringLiteral("áb"), QString(44, QLatin1Char('a'))},
      {QString(30, QChar(0x00F1)), QString(22, QChar(0x00F1))},
      {QStringLiteral("María José"), QStringLiteral("María José")},
  };
  for (const auto& c : casos) {
    NombreAlumno.clear();
    falsos.respuestasModales = {platform::mrYes};
    falsos.textosModales = {c.escrito};
    EXPECT_TRUE(Programa().pedirNombreAlumno());
    EXPECT_EQ(NombreAlumno, c.guardado) << c.escrito.toStdString();
    EXPECT_LE(platform::BytesUtf8(NombreAlumno), kBytesNombreAlumno);
  }
}

TEST_F(Aviso, ElNombreVacioRepiteLaPreguntaYElNoLaAbandona) {
  guion({{platform::mrYes, QString()}, {platform::mrYes, QStringLiteral("Ana")}});
  EXPECT_TRUE(Programa().pedirNombreAlumno());
  EXPECT_EQ(NombreAlumno, QStringLiteral("Ana"));
  ASSERT_EQ(vistas.size(), 2);
  for (const Vista& v : vistas) {
    EXPECT_EQ(v.pregunta, txt[339]);
    EXPECT_TRUE(v.campo);
    EXPECT_TRUE(v.texto.isEmpty());
  }

  // With a name already given the prompt is skipped ...
  vistas.clear();
  EXPECT_TRUE(Programa().pedirNombreAlumno());
  EXPECT_TRUE(vistas.isEmpty());
  // ... unless the caller asks at every printing; the field then starts empty.
  guion({{platform::mrYes, QStringLiteral("Luis")}});
  EXPECT_TRUE(Programa().pedirNombreAlumno(true));
  ASSERT_EQ(vistas.size(), 1);
  EXPECT_TRUE(vistas[0].texto.isEmpty());
  EXPECT_EQ(NombreAlumno, QStringLiteral("Luis"));

  // No (or the close box) ends the prompt: nothing to print, no name kept.
  NombreAlumno.clear();
  guion({{platform::mrCancel, QStringLiteral("Eva")}});
  EXPECT_FALSE(Programa().pedirNombreAlumno());
  EXPECT_TRUE(NombreAlumno.isEmpty());
  guion({{platform::mrYes, QString()}, {platform::mrNone, QString()}});
  EXPECT_FALSE(Programa().pedirNombreAlumno());
  EXPECT_TRUE(NombreAlumno.isEmpty());
}

TEST_F(Aviso, ElNombreDelConsejoEmpiezaConElAnteriorYNoTieneLimite) {
  NombreConsejo = QStringLiteral("Nerea");
  const QString largo = QString(30, QChar(0x00E9)) + QString(20, QLatin1Char('x'));  // 80 bytes
  guion({{platform::mrYes, QString()}, {platform::mrYes, largo}});
  EXPECT_TRUE(Programa().pedirNombreConsejo());
  EXPECT_EQ(NombreConsejo, largo);
  ASSERT_EQ(vistas.size(), 2);
  EXPECT_EQ(vistas[0].texto, QStringLiteral("Nerea"));
  EXPECT_TRUE(vistas[1].campo);
  EXPECT_TRUE(NombreAlumno.isEmpty());

  guion({{platform::mrCancel, QStringLiteral("Otro")}});
  EXPECT_FALSE(Programa().pedirNombreConsejo());
  EXPECT_EQ(vistas.last().texto, largo);  // asked again, starting from the last name
}

TEST_F(Aviso, CadaCierreVuelveALaPreguntaSiNoSencilla) {
  guion({{platform::mrCancel, QString()}, {platform::mrYes, QString()}, {platform::mrCancel, QString()},
         {platform::mrCancel, QString()}});
  EXPECT_EQ(Programa().preguntaSiNo(QStringLiteral("¿Salir del cuestionario?"), QStringLiteral("Perderás las respuestas")),
            platform::mrCancel);
  EXPECT_EQ(Programa().preguntaSiNo(txt[329]), platform::mrYes);
  NombreAlumno.clear();
  EXPECT_FALSE(Programa().pedirNombreAlumno());
  Form4->ShadowNo->hide();  // a caller may hide the no button
  EXPECT_EQ(Form4->preguntaSalir(), platform::mrCancel);

  ASSERT_EQ(vistas.size(), 4);
  EXPECT_EQ(vistas[0].pregunta, QStringLiteral("¿Salir del cuestionario?"));
  EXPECT_TRUE(vistas[0].segundaVisible);
  EXPECT_EQ(vistas[0].segunda, QStringLiteral("Perderás las respuestas"));
  EXPECT_FALSE(vistas[1].segundaVisible);  // the second line went with the closing
  EXPECT_FALSE(vistas[1].campo);
  EXPECT_TRUE(vistas[2].campo);
  EXPECT_EQ(vistas[3].pregunta, txt[49]);
  EXPECT_FALSE(vistas[3].campo);  // no name field after a name prompt
  EXPECT_FALSE(vistas[3].botonNo);

  // After the last closing: plain layout, the last question kept.
  const Vista v = ver();
  EXPECT_FALSE(v.campo);
  EXPECT_FALSE(v.segundaVisible);
  EXPECT_TRUE(v.botonNo);
  EXPECT_EQ(v.pregunta, txt[49]);
}

TEST_F(Aviso, UnaPreguntaEnDosLineasUsaLaSegundaEtiqueta) {
  guion({{platform::mrYes, QString()}});
  EXPECT_EQ(Programa().preguntaSiNo(QStringLiteral("No hay impresora.\n¿Guardar en PDF?")), platform::mrYes);
  ASSERT_EQ(vistas.size(), 1);
  EXPECT_EQ(vistas[0].pregunta, QStringLiteral("No hay impresora."));
  EXPECT_TRUE(vistas[0].segundaVisible);
  EXPECT_EQ(vistas[0].segunda, QStringLiteral("¿Guardar en PDF?"));
}

TEST_F(Aviso, SalirConNoNoLiberaNadaYLaVentanaSigue) {
  auto& app = platform::App::instancia();
  app.mostrar(form0);
  struct {
    const char* caso;
    std::function<void()> cerrar;
  } casos[] = {{"caja de cierre", [] { form0->close(); }},
               {"Esc", [] { QTest::keyClick(form0, Qt::Key_Escape); }}};
  for (const auto& c : casos) {
    falsos.modalesMostrados = 0;
    guion({{platform::mrCancel, QString()}});
    c.cerrar();
    EXPECT_EQ(falsos.modalesMostrados, 1) << c.caso;
    EXPECT_EQ(vistas.last().pregunta, txt[49]) << c.caso;
    EXPECT_TRUE(form0->isVisible()) << c.caso;
    EXPECT_FALSE(app.terminated()) << c.caso;
    EXPECT_EQ(ErrorArranque, 0) << c.caso;
    EXPECT_TRUE(BloquesReservados()) << c.caso;
    EXPECT_TRUE(ImagenParte.reservado()) << c.caso;
  }
}

TEST_F(Aviso, SalirConSiLiberaLasTablasYTermina) {
  auto& app = platform::App::instancia();
  app.mostrar(form0);
  platform::Timer reloj;
  reloj.setInterval(200);
  reloj.setEnabled(true);
  falsos.respuestasModales = {platform::mrYes};
  QTest::keyClick(form0, Qt::Key_Escape);
  EXPECT_EQ(falsos.modalesMostrados, 1);
  EXPECT_TRUE(app.terminated());
  EXPECT_EQ(ErrorArranque, 1);
  EXPECT_FALSE(BloquesReservados());
  EXPECT_FALSE(ImagenParte.reservado());
  EXPECT_FALSE(reloj.Enabled());
  EXPECT_FALSE(form0->isVisible());
}

TEST_F(Aviso, LaPreguntaDeSalirRealSeContestaDentroDeSuBucle) {
  // The whole road with the real dialog: Esc on the menu, then the dialog's own keys.
  auto& app = platform::App::instancia();
  app.mostrar(form0);
  falsos.respuestasModales = {-1, -1};
  QTimer::singleShot(0, Form4, [] { QTest::keyClick(Form4, Qt::Key_Escape); });
  QTest::keyClick(form0, Qt::Key_Escape);
  EXPECT_FALSE(app.terminated());
  EXPECT_TRUE(form0->isVisible());
  EXPECT_TRUE(BloquesReservados());

  QTimer::singleShot(0, Form4, [] { QTest::keyClick(Form4, Qt::Key_Return); });
  form0->close();
  EXPECT_TRUE(app.terminated());
  EXPECT_FALSE(BloquesReservados());
  EXPECT_FALSE(Form4->isVisible());
}
