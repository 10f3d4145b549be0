// The certificates window over the fixture's two files: its components, the three
// levels of lists, the details, the help girl and the sliding headings on the manual
// clock, the ways back and the close box, the web button and the printout.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "data/edicion.h"
#include "data/enlace.h"
#include "data/enlace_certificados.h"
#include "data/enlace_impresion.h"
#include "platform/app.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/printtarget.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "support/datos_prueba.h"
#include "support/entorno_falso.h"
#include "support/herramientas.h"
#include "support/raton.h"
#include "support/ventanas.h"
#include "vocational/certifiU.h"

using platform::TimerClock;

namespace {

class VentanaCertificados : public PruebaDeVentanas {
 protected:
  void TearDown() override {
    FijarDestinoImpresion(nullptr);
    PruebaDeVentanas::TearDown();
  }
  void crear() {
    IniciarEnlace(datos.programa());
    platform::App::instancia().createForm(Certifica);
  }
  void abrir() {
    crear();
    ASSERT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join('|').toStdString();
    platform::App::instancia().mostrar(Certifica);
  }
  static void mover(platform::ListBox* l, int y) {
    const QPoint p(20, y);
    QMouseEvent e(QEvent::MouseMove, p, l->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(l->viewport(), &e);
  }
  static QStringList filas(const platform::ListBox* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->itemText(i);
    return r;
  }
  static QList<int> seleccionadas(const platform::ListBox* l) {
    QList<int> r;
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->isSelected()) r << i + 1;
    return r;
  }
  // Group g, then the certificates of the family in row f under the pointer.
  void hastaCertificados(int g, int f) {
    ClicFila(Certifica->ListSelFp, g - 1);
    mover(Certifica->ListTitFP, 20 * (f - 1) + 5);
  }

  EntornoFalso entorno;  // the program around the window: its way home, the menu's strips
};

}  // namespace

TEST_F(VentanaCertificados, ComponentesEnSuSitioConSusRotulos) {
  abrir();
  TCertifica* f = Certifica;
  const struct {
    const char* nombre;
    QRect rect;
    bool visible;
  } casos[] = {
      {"degradeMapa2", {0, 0, 1024, 768}, true},     {"TilArr", {0, 0, 1024, 50}, true},
      {"TilDer", {1001, 0, 23, 768}, true},          {"PanelSelTit0", {112, 71, 323, 30}, true},
      {"ListSelFp", {112, 100, 323, 300}, true},     {"PanelSelTit1", {112, 86, 345, 29}, false},
      {"PanelSelTit2", {457, 86, 406, 29}, false},   {"PanelResul", {432, 464, 449, 169}, false},
      {"LabelRequisitos", {6, 53, 209, 58}, true},   {"LabelDes", {6, 114, 433, 49}, true},
      {"PanelAyuda", {115, 440, 286, 184}, true},    {"BotRetrocederFP", {472, 400, 89, 40}, true},
      {"BotImprimir", {576, 400, 89, 40}, false},    {"BotInternet", {688, 400, 145, 40}, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto* w = f->findChild<QWidget*>(QLatin1String(c.nombre));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), c.rect);
    EXPECT_EQ(!w->isHidden(), c.visible);
  }
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(f->findChild<platform::Label*>(QStringLiteral("LabelAyu%1").arg(i))->x(), 74);
  EXPECT_EQ(f->ListSelFp->itemHeight(), 30);
  EXPECT_EQ(f->LabelTit1->caption(), txt[577]);
  EXPECT_EQ(f->LabelReq->caption(), txt[581]);
  EXPECT_EQ(f->BotRetrocederFP->caption(), txt[82]);
  EXPECT_EQ(f->BotImprimir->caption(), txt[36]);
  EXPECT_EQ(f->BotInternet->caption(), QStringLiteral("Internet"));
  EXPECT_EQ(f->windowTitle(), txt[338] + QStringLiteral("  ") + NombreCentro);
  EXPECT_EQ(filas(f->ListSelFp).first(), QStringLiteral("Grupo uno: familias uno y dos"));
  EXPECT_EQ(filas(f->ListSelFp).size(), 9);
  EXPECT_EQ(f->TimerAyu->Interval(), 50);
  EXPECT_EQ(f->TimerAyuda->Interval(), 300);

  // Each group row: its icon at the left, by row.
  const QImage lista = f->ListSelFp->rendered();
  const QPoint borde = f->ListSelFp->viewport()->pos();
  EXPECT_EQ(lista.pixelColor(borde + QPoint(10, 10)), EntornoFalso::color(1));
  EXPECT_EQ(lista.pixelColor(borde + QPoint(10, 30 * 2 + 10)), EntornoFalso::color(9));
  EXPECT_EQ(lista.pixelColor(borde + QPoint(10, 30 * 6 + 10)), EntornoFalso::color(0));
}

// Groups -> families -> certificates -> details, and back step by step.
TEST_F(VentanaCertificados, TresNivelesYDetalles) {
  abrir();
  TCertifica* f = Certifica;
  // Hovering highlights one group row at a time.
  mover(f->ListSelFp, 35);
  mover(f->ListSelFp, 65);
  EXPECT_EQ(seleccionadas(f->ListSelFp), QList<int>({3}));
  EXPECT_EQ(f->FilaSobreGrupoCert, 3);

  ClicFila(f->ListSelFp, 0);
  EXPECT_EQ(f->SeleccionCert, 1);
  EXPECT_TRUE(f->ListSelFp->isHidden());
  EXPECT_TRUE(f->PanelSelTit0->isHidden());
  EXPECT_FALSE(f->ListTitFP->isHidden());
  EXPECT_EQ(filas(f->ListTitFP), QStringList({"-Familia Uno", "-Familia Dos"}));
  EXPECT_EQ(f->ListTitFP->height(), 2 * 24 + 25);

  // The family under the pointer shows its certificates beside its row.
  mover(f->ListTitFP, 25);
  EXPECT_EQ(filas(f->ListFPExpli), QStringList({" Certificado C"}));
  EXPECT_EQ(f->ListFPExpli->y(), 115 + 20);
  EXPECT_EQ(f->PanelSelTit2->y(), 115 + 20 - 29 + 1);
  EXPECT_EQ(f->ListFPExpli->height(), 20 + 25);
  mover(f->ListTitFP, 5);
  EXPECT_EQ(filas(f->ListFPExpli), QStringList({" Certificado A (ABC0101)", " Certificado B de cocina y pastelería"}));
  EXPECT_EQ(seleccionadas(f->ListTitFP), QList<int>({1}));

  // A family click fixes it: the pointer over another family changes nothing.
  ClicFila(f->ListTitFP, 0);
  EXPECT_EQ(GrupoElegido, 1);
  EXPECT_FALSE(f->BotImprimir->isHidden());
  EXPECT_FALSE(f->BotInternet->isHidden());
  mover(f->ListTitFP, 25);
  EXPECT_EQ(f->ListFPExpli->count(), 2);

  ClicFila(f->ListFPExpli, 0);
  EXPECT_EQ(GrupoElegido, 0);
  EXPECT_FALSE(f->PanelResul->isHidden());
  EXPECT_EQ(f->LabelTitulo->caption(), QStringLiteral(" Certificado A (ABC0101)"));
  EXPECT_EQ(f->LabelRequisitos->caption(),
            QStringLiteral("Graduado en ESO\nCertificado de nivel 1\nCertificado nivel 1 misma fa\n"));
  EXPECT_EQ(f->LabelHoras->caption(), QStringLiteral("120"));
  EXPECT_TRUE(f->LabelDes->caption().startsWith(QStringLiteral("Guía de grupos en bicicleta")));
  ClicFila(f->ListFPExpli, 1);
  EXPECT_EQ(f->SeleccionCert, 2);
  EXPECT_TRUE(f->LabelRequisitos->caption().isEmpty());
  EXPECT_EQ(f->LabelHoras->caption(), QStringLiteral("030"));

  // Back: to the groups with the details kept, then out of the window.
  f->BotRetrocederFP->click();
  EXPECT_FALSE(f->ListSelFp->isHidden());
  EXPECT_FALSE(f->PanelSelTit0->isHidden());
  for (QWidget* w : std::initializer_list<QWidget*>{f->PanelSelTit1, f->PanelSelTit2, f->ListTitFP, f->ListFPExpli,
                                                    f->BotImprimir, f->BotInternet})
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  EXPECT_FALSE(f->PanelResul->isHidden());
  EXPECT_TRUE(f->isVisible());
  f->BotRetrocederFP->click();
  EXPECT_TRUE(f->PanelResul->isHidden());
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(entorno.vueltas, QStringList{"inicio"});
}

TEST_F(VentanaCertificados, FamiliaRepetidaYFamiliaSinCertificados) {
  abrir();
  TCertifica* f = Certifica;
  hastaCertificados(3, 1);
  EXPECT_EQ(filas(f->ListTitFP), QStringList({"-Familia Uno", "-Familia Uno"}));
  f->BotRetrocederFP->click();
  hastaCertificados(2, 1);
  EXPECT_EQ(filas(f->ListTitFP), QStringList({"-Familia Tres"}));
  EXPECT_EQ(f->ListFPExpli->count(), 0);
  EXPECT_EQ(f->ListFPExpli->height(), 25);
  ClicBajoLasFilas(f->ListFPExpli);  // names no certificate
  EXPECT_TRUE(f->PanelResul->isHidden());
  f->BotRetrocederFP->click();
  hastaCertificados(4, 1);  // a group whose family has no line
  EXPECT_EQ(f->ListTitFP->count(), 0);
  EXPECT_EQ(f->ListTitFP->height(), 25);
  EXPECT_TRUE(f->ListFPExpli->isHidden());
}

// Activation plays seven help lines with the girl's frames, pauses, then the headings
// slide to their places; a new activation replays it all.
TEST_F(VentanaCertificados, AyudaYRotulosQueSeDeslizan) {
  abrir();
  TCertifica* f = Certifica;
  platform::Label* lineas[] = {f->LabelAyu1, f->LabelAyu2, f->LabelAyu3, f->LabelAyu4,
                               f->LabelAyu5, f->LabelAyu6, f->LabelAyu7};
  EXPECT_EQ(f->LabelTit1->x(), 323);
  EXPECT_EQ(f->LabelTit3->x(), 406 + 250);
  for (int paso = 1; paso <= 8; ++paso) {
    SCOPED_TRACE(paso);
    TimerClock::instancia().avanzar(300);
    EXPECT_EQ(PasoAyuda, paso);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(lineas[i]->caption(), i < paso ? txt[562 + i] : QString());
    EXPECT_EQ(f->chica->picture().pixelColor(5, 5), EntornoFalso::color(paso - 1));
  }
  TimerClock::instancia().avanzar(6 * 300);
  EXPECT_EQ(PasoAyuda, 14);
  EXPECT_FALSE(f->TimerAyu->Enabled());
  TimerClock::instancia().avanzar(300);
  EXPECT_EQ(PasoAyuda, 0);
  EXPECT_FALSE(f->TimerAyuda->Enabled());
  EXPECT_TRUE(f->TimerAyu->Enabled());
  TimerClock::instancia().avanzar(50);
  EXPECT_EQ(f->LabelTit1->x(), 319);
  TimerClock::instancia().avanzar(80 * 50);
  EXPECT_EQ(f->LabelTit1->x(), 27);  // stops once at 30 or less
  EXPECT_TRUE(f->TimerAyu->Enabled());  // runs on while the certificates' heading is hidden

  // In the certificates state the third heading slides too, and ends the timer.
  hastaCertificados(1, 1);
  f->marcarInactiva();
  platform::App::instancia().mostrar(f);
  EXPECT_FALSE(f->PanelSelTit0->isHidden());
  EXPECT_EQ(f->LabelTit2->x(), 345);
  EXPECT_TRUE(f->LabelAyu1->caption().isEmpty());
  TimerClock::instancia().avanzar(15 * 300 + 150 * 50);
  EXPECT_EQ(f->LabelTit2->x(), 49);
  EXPECT_EQ(f->LabelTit3->x(), 80);  // stops at 80 exactly and switches the timer off
  EXPECT_FALSE(f->TimerAyu->Enabled());
  EXPECT_EQ(f->LabelAyu7->caption(), txt[568]);
}

TEST_F(VentanaCertificados, CierreVuelveAlMenuTambienDesdeElAsistente) {
  abrir();
  TCertifica* f = Certifica;
  hastaCertificados(1, 1);
  f->close();
  EXPECT_FALSE(f->isVisible());
  EXPECT_FALSE(f->ListSelFp->isHidden());  // one step back: the groups again
  EXPECT_EQ(entorno.vueltas, QStringList{"menu"});
  EXPECT_FALSE(f->TimerAyuda->Enabled());

  // At the groups in wizard mode: the wizard's way home, then the menu as well.
  ModoAsistente = 1;
  entorno.vueltas.clear();
  platform::App::instancia().mostrar(f);
  f->close();
  EXPECT_EQ(entorno.vueltas, QStringList({"inicio asistente", "menu asistente"}));
  EXPECT_FALSE(f->isVisible());
}

// The close box on a certificate page in wizard mode: one step back, then the main menu in
// the classic edition, and the common way home (the wizard's) in the maze edition.
TEST_F(VentanaCertificados, CierreSegunLaEdicion) {
  abrir();
  ModoAsistente = 1;
  for (const auto& [edicion, vuelta] : {std::pair{Edicion::Clasica, "menu asistente"},
                                        std::pair{Edicion::Laberinto, "inicio asistente"}}) {
    SCOPED_TRACE(vuelta);
    EdicionPrograma = edicion;
    entorno.vueltas.clear();
    platform::App::instancia().mostrar(Certifica);
    hastaCertificados(1, 1);
    Certifica->close();
    EXPECT_EQ(entorno.vueltas, QStringList{QString::fromLatin1(vuelta)});
    EXPECT_FALSE(Certifica->isVisible());
  }
}

TEST_F(VentanaCertificados, BotonInternetAbreLaPaginaDelServicioDeEmpleo) {
  abrir();
  hastaCertificados(1, 1);
  ClicFila(Certifica->ListTitFP, 0);
  QTest::mouseClick(Certifica->BotInternet, Qt::LeftButton);
  ASSERT_EQ(falsos.urls.size(), 1);
  EXPECT_TRUE(falsos.urls[0].startsWith(QStringLiteral("https://www.sepe.es/")));
}

// A missing file: the message at creation, then a window without families that works.
TEST_F(VentanaCertificados, SinFicherosNoHayFamilias) {
  datos.borrar(QStringLiteral("cas/certifica"));
  crear();
  EXPECT_EQ(falsos.mensajes.size(), 1);
  EXPECT_TRUE(falsos.mensajes.value(0).startsWith(QStringLiteral("Faltan ficheros (")));
  EXPECT_EQ(ErrorArranque, 1);
  platform::App::instancia().mostrar(Certifica);
  hastaCertificados(1, 1);
  EXPECT_EQ(Certifica->ListTitFP->count(), 0);
  EXPECT_TRUE(Certifica->ListFPExpli->isHidden());
}

// The printout on the recording target: confirmed, cancelled, and with no certificate in
// view (headed by the family in view).
TEST_F(VentanaCertificados, ImpresionDeLaFamilia) {
  abrir();
  platform::RecordingTarget destino;
  FijarDestinoImpresion(&destino);
  TCertifica* f = Certifica;
  hastaCertificados(1, 1);
  ClicFila(f->ListTitFP, 0);

  falsos.confirmarImpresion = false;
  f->BotImprimir->click();
  EXPECT_EQ(destino.documentos(), 0);
  EXPECT_EQ(BufferImpresion[4].str(), QStringLiteral(" Certificado A (ABC0101)"));

  falsos.confirmarImpresion = true;
  f->BotImprimir->click();
  ASSERT_EQ(destino.documentos(), 1);
  EXPECT_EQ(destino.paginas(), 1);
  QStringList textos;
  for (const QString& t : destino.textos()) textos << t.trimmed();
  for (const QString& t : {txt[583] + QStringLiteral(":"), QStringLiteral("-Familia Uno"),
                           QStringLiteral("Certificado A (ABC0101)"), QStringLiteral("Certificado nivel 1 misma"),
                           QStringLiteral("Certificado B de cocina y pastelería"), txt[582] + QStringLiteral(": 030")})
    EXPECT_TRUE(textos.contains(t)) << t.toStdString();
  // Names in bold, the other lines not.
  int vistas = 0;
  for (const auto& o : destino.operaciones(platform::Operacion::TextOut)) {
    const QString t = o.texto.trimmed();
    if (t != QStringLiteral("Certificado A (ABC0101)") && t != txt[582] + QStringLiteral(": 120")) continue;
    ++vistas;
    EXPECT_EQ(o.fuente.bold(), t.startsWith(QStringLiteral("Certificado"))) << t.toStdString();
  }
  EXPECT_EQ(vistas, 2);

  // A family without certificates: its own line heads the page.
  f->BotRetrocederFP->click();
  hastaCertificados(2, 1);
  ClicFila(f->ListTitFP, 0);
  destino.limpiar();
  f->BotImprimir->click();
  EXPECT_EQ(LineasImpresion, 3);
  EXPECT_EQ(BufferImpresion[2].str(), QStringLiteral("-Familia Tres"));
}

// The print dialog closing over the certificates does not enter the window again: one
// heading, and the help stays as it was.
TEST_F(VentanaCertificados, ElDialogoDeImpresionNoDuplicaElRotulo) {
  abrir();
  platform::RecordingTarget destino;
  FijarDestinoImpresion(&destino);
  TCertifica* f = Certifica;
  hastaCertificados(1, 1);
  ClicFila(f->ListTitFP, 0);
  ASSERT_TRUE(f->PanelSelTit0->isHidden());
  const int x = f->LabelTit1->x();
  f->TimerAyuda->setEnabled(false);
  falsos.alDialogo = [f] { DesactivarYActivar(f); };
  f->BotImprimir->click();
  EXPECT_EQ(destino.documentos(), 1);
  EXPECT_TRUE(f->PanelSelTit0->isHidden());
  EXPECT_EQ(f->LabelTit1->x(), x);
  EXPECT_FALSE(f->TimerAyuda->Enabled());
}

TEST_F(VentanaCertificados, ImpresionEnPdf) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) SALTAR_SIN_HERRAMIENTA("poppler-utils missing");
  abrir();
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("certificados.pdf"));
  {
    platform::PdfTarget pdf(ruta);
    FijarDestinoImpresion(&pdf);
    hastaCertificados(1, 1);
    ClicFila(Certifica->ListTitFP, 0);
    Certifica->BotImprimir->click();
    FijarDestinoImpresion(nullptr);
  }
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  for (const QString& t : {QStringLiteral("Certificado A (ABC0101)"), QStringLiteral("Certificado B de cocina y pastelería"),
                           txt[582] + QStringLiteral(": 120"), QStringLiteral("Graduado en ESO"),
                           QStringLiteral("Familia Uno"), QStringLiteral("2021/22")})
    EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}
