// The degree-advice window on the small data folder: its components, the answering rules
// of the two check lists, the restart question, results and back, the mean, the help
// bubble, a group's list, printing (recording target and PDF) and saving, closing.

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "data/enlace.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/checklistbox.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/printtarget.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "questionnaires/formconsejo.h"
#include "shell/asistente.h"
#include "shell/modulos.h"
#include "shell/principal.h"
#include "support/casa_nueva.h"
#include "support/herramientas.h"
#include "support/raton.h"
#include "support/ventanas.h"

namespace {

class VentanaConsejo : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    antesDeCrear();
    crearVentanas();
    for (int n = 1; n <= 749; ++n) txt[n] = QStringLiteral("t%1").arg(n);
    FijarDestinoImpresion(&destino);
    platform::App::instancia().mostrar(FormCon);
  }

  // The data folder's files can be changed here, before the windows read them.
  virtual void antesDeCrear() {}
  static QList<int> marcados(platform::CheckListBox* l) {
    QList<int> r;
    for (int i = 0; i < l->count(); ++i)
      if (l->checked(i)) r << i + 1;
    return r;
  }
  // Both tests answered and the mean on screen.
  void aLaMedia() {
    FormCon->Menucua->click();
    ClicFila(FormCon->ListCua, 0);
    FormCon->VerResul->click();
    FormCon->acabarCua->click();
    FormCon->MenuGus->click();
    ClicFila(FormCon->Listint, 0);
    FormCon->VerResul->click();
    FormCon->acabarCua->click();
    FormCon->MenuMedia->click();
  }

  platform::RecordingTarget destino;
};

TEST_F(VentanaConsejo, ComponentesEnSuSitio) {
  struct C {
    QWidget* w;
    const char* nombre;
    QRect r;
  };
  const C cs[] = {
      {FormCon->PanelMenuCon, "PanelMenuCon", {72, 80, 281, 200}},
      {FormCon->Menucua, "Menucua", {20, 24, 240, 33}},
      {FormCon->MenuRetroCon, "MenuRetroCon", {20, 153, 240, 33}},
      {FormCon->PanelListCon, "PanelListCon", {422, 92, 499, 509}},
      {FormCon->ListCua, "ListCua", {10, 30, 475, 364}},
      {FormCon->Listint, "Listint", {10, 30, 475, 379}},
      {FormCon->ListResul, "ListResul", {14, 42, 467, 390}},
      {FormCon->ListCarreras, "ListCarreras", {42, 44, 416, 384}},
      {FormCon->grabar, "grabar", {153, 438, 194, 33}},
      {FormCon->acabarCua, "acabarCua", {359, 438, 106, 33}},
      {FormCon->payuda, "payuda", {72, 398, 289, 225}},
      {FormCon->LabelAyu8, "LabelAyu8", {92, 176, 192, 22}},
      {FormCon->labelCentro, "labelCentro", {102, 632, 800, 40}},
  };
  for (const C& c : cs) {
    EXPECT_EQ(c.w->objectName(), QString::fromLatin1(c.nombre));
    EXPECT_EQ(c.w->geometry(), c.r) << c.nombre;
  }
  // Captions of the small folder's textos (line n reads "Rótulo n").
  EXPECT_TRUE(FormCon->Menucua->caption().endsWith(QStringLiteral(" 301")));
  EXPECT_TRUE(FormCon->MenuRetroCon->caption().endsWith(QStringLiteral(" 82")));
  // The menu state: the four buttons, nothing in the work panel.
  for (QWidget* w : std::initializer_list<QWidget*>{FormCon->Menucua, FormCon->MenuGus, FormCon->MenuMedia,
                                                    FormCon->MenuRetroCon})
    EXPECT_TRUE(w->isVisible());
  for (QWidget* w : std::initializer_list<QWidget*>{FormCon->ListCua, FormCon->Listint, FormCon->ListResul,
                                                    FormCon->VerResul, FormCon->revisa, FormCon->grabar})
    EXPECT_FALSE(w->isVisible());
}

TEST_F(VentanaConsejo, MarcarPorTextoCasillaYTeclado) {
  FormCon->Menucua->click();
  platform::CheckListBox* l = FormCon->ListCua;
  ASSERT_TRUE(l->isVisible());
  ASSERT_EQ(l->count(), NumCualidades);
  EXPECT_FALSE(FormCon->MenuGus->isVisible());
  EXPECT_TRUE(FormCon->VerResul->isVisible());
  ClicFila(l, 1);
  EXPECT_EQ(marcados(l), QList<int>{2});
  ClicCasilla(l, 3);  // the box toggles once, the click that follows adds nothing
  EXPECT_EQ(marcados(l), (QList<int>{2, 4}));
  ClicFila(l, 1);
  EXPECT_EQ(marcados(l), QList<int>{4});
  // A key that moves the selection raises a click that ticks nothing.
  QTest::keyClick(l, Qt::Key_Down);
  EXPECT_EQ(marcados(l), QList<int>{4});
  // A key without a click of its own: the next click on a text only clears the flag.
  QTest::keyClick(l, Qt::Key_Shift);
  ClicFila(l, 6);
  EXPECT_EQ(marcados(l), QList<int>{4});
  ClicFila(l, 6);
  EXPECT_EQ(marcados(l), (QList<int>{4, 7}));

  // Results and back to the list with its ticks; the menu and the list again keep them.
  FormCon->VerResul->click();
  EXPECT_TRUE(FormCon->ListResul->isVisible());
  EXPECT_FALSE(l->isVisible());
  EXPECT_EQ(FormCon->PanelResCon->caption(), QStringLiteral("t286    t279"));
  EXPECT_EQ(FormCon->ListResul->rowCount(), 12);
  FormCon->revisa->click();
  EXPECT_TRUE(l->isVisible());
  EXPECT_EQ(marcados(l), (QList<int>{4, 7}));
  FormCon->VerResul->click();
  FormCon->acabarCua->click();
  EXPECT_TRUE(FormCon->MenuGus->isVisible());
  FormCon->Menucua->click();
  EXPECT_EQ(marcados(l), (QList<int>{4, 7}));
}

TEST_F(VentanaConsejo, ElGridMuestraLaClasificacion) {
  // Fixture: group 1 lists qualities 1 and 2, group 2 quality 3; quality 3 stands for 2
  // and 1: group 1 scores 10 x (0.01 + 1 + 3) / (2 + 2), group 2 10 x 4.01 / 4.
  FormCon->Menucua->click();
  ClicFila(FormCon->ListCua, 2);
  FormCon->VerResul->click();
  EXPECT_NEAR(NotasCualidad[1], 10.025, 1e-9);
  EXPECT_NEAR(NotasCualidad[2], 10.025, 1e-9);
  EXPECT_EQ(FormCon->ListResul->cell(0, 0).trimmed(), (*NombresItinerarios)[1].str().trimmed());
  EXPECT_EQ(FormCon->ListResul->cell(1, 0), QStringLiteral("10.0"));
  EXPECT_EQ(FormCon->ListResul->cell(1, 11), QStringLiteral(" 0.0"));  // a group without items
  EXPECT_EQ(MarcasCualidad[3], 1);
  EXPECT_EQ(MarcasCualidad[1], 0);

  // The hint follows the pointer over the grid and goes over the panel.
  FormCon->ListResulMouseMove({}, QPoint(50, 40));
  EXPECT_TRUE(FormCon->LabelAviso->isVisible());
  EXPECT_EQ(FormCon->LabelAviso->y(), 40 + 42 + 80);
  FormCon->PanelListConMouseMove(FormCon->PanelListCon);
  EXPECT_FALSE(FormCon->LabelAviso->isVisible());

  // A double click lists the group's studies; a click in the list goes back.
  DobleClicFila(FormCon->ListResul, 0);
  ASSERT_TRUE(FormCon->ListCarreras->isVisible());
  EXPECT_FALSE(FormCon->ListResul->isVisible());
  EXPECT_EQ(FormCon->ListCarreras->itemText(0), (*NombresItinerarios)[IndiceFilas[1]].str());
  EXPECT_EQ(FormCon->ListCarreras->itemIndex(), 0);
  ClicFila(FormCon->ListCarreras, 0);
  EXPECT_FALSE(FormCon->ListCarreras->isVisible());
  EXPECT_TRUE(FormCon->ListResul->isVisible());
  // From the group list, the finish button goes back to the grid first.
  DobleClicFila(FormCon->ListResul, 0);
  FormCon->acabarCua->click();
  EXPECT_TRUE(FormCon->ListResul->isVisible());
  FormCon->acabarCua->click();
  EXPECT_FALSE(FormCon->ListResul->isVisible());
  EXPECT_TRUE(FormCon->Menucua->isVisible());
}

TEST_F(VentanaConsejo, LaMediaPideLosDosCuestionarios) {
  FormCon->Menucua->click();
  FormCon->VerResul->click();
  FormCon->acabarCua->click();
  FormCon->MenuMedia->click();
  EXPECT_FALSE(FormCon->ListResul->isVisible());
  EXPECT_TRUE(FormCon->Menucua->isVisible());
  avanzar(9 * 200);
  EXPECT_EQ(FormCon->LabelAyu3->caption(), QStringLiteral("t415"));  // topic 18
  EXPECT_EQ(FormCon->LabelAyu1->caption(), QString());

  aLaMedia();
  EXPECT_TRUE(FormCon->ListResul->isVisible());
  EXPECT_EQ(FormCon->PanelResCon->caption(), QStringLiteral("t288"));
  EXPECT_TRUE(FormCon->ImpResul->isVisible());
  EXPECT_EQ(FormCon->grabar->text(), QStringLiteral("t330"));
  EXPECT_FALSE(FormCon->MenuRetroCon->isVisible());
  EXPECT_FALSE(FormCon->revisa->isVisible());
  // Both ticked item 1: group 1 scores 10 x 1.01 / 2 in each test, and so on average.
  EXPECT_EQ(IndiceFilas[1], 1);
  EXPECT_EQ(FormCon->ListResul->cell(1, 0), QStringLiteral(" 5.0"));
  EXPECT_EQ(LineasMediaConsejo[1], LineaNotaConsejo(1, 5.05));
  // The help bubble unrolls topic 8 one line per tick, with the figure's frames.
  avanzar(9 * 200);
  EXPECT_EQ(FormCon->LabelAyu1->caption(), QStringLiteral("t378"));
  EXPECT_EQ(FormCon->LabelAyu7->caption(), QStringLiteral("t384"));
  EXPECT_EQ(FormCon->LabelAyu8->caption(), QString());
  EXPECT_FALSE(FormCon->TimerAyuda->Enabled());
  EXPECT_FALSE(FormCon->chica->picture().isNull());
}

// Twelve groups of ten items in each test. The pupil ticks interests 1-6 and qualities
// 13-18 (no weights, nothing implied); group g lists ceil(g/2) of those interests and
// floor(g/2) of those qualities, the rest unticked items. Each test then scores k + 0.01
// for k ticked items of ten, and group g's mean is g/2 + 0.01: every group has its own,
// the last group the highest.
class ConsejoDoceGrupos : public VentanaConsejo {
 protected:
  void antesDeCrear() override {
    auto nombres = [](const char* prefijo, int n) {
      QByteArray b;
      for (int k = 1; k <= n; ++k) b += prefijo + QByteArray::number(k) + "\r\n";
      return b;
    };
    // Group g: `marcados` items from `primero`, then unticked ones from `libre`, ten in all.
    auto tabla = [](auto marcados, int primero, int libre) {
      QByteArray b;
      for (int g = 1; g <= 12; ++g) {
        const int k = marcados(g);
        b += "10";
        for (int i = 0; i < k; ++i) b += ";" + QByteArray::number(primero + i);
        for (int i = 0; i < 10 - k; ++i) b += ";" + QByteArray::number(libre + i);
        b += "\r\n";
      }
      return b;
    };
    datos.escribir(QStringLiteral("cas/interes"), nombres("Interes ", 16));
    datos.escribir(QStringLiteral("cas/cualidad"), nombres("Cualidad ", 28));
    datos.escribir(QStringLiteral("cuestioint"), tabla([](int g) { return (g + 1) / 2; }, 1, 7));
    datos.escribir(QStringLiteral("cuestiocua"), tabla([](int g) { return g / 2; }, 13, 19));
  }
};

TEST_F(ConsejoDoceGrupos, LaMediaDeCadaGrupoHastaElUltimo) {
  FormCon->Menucua->click();
  for (int fila = 12; fila <= 17; ++fila) ClicFila(FormCon->ListCua, fila);
  FormCon->VerResul->click();
  FormCon->acabarCua->click();
  FormCon->MenuGus->click();
  for (int fila = 0; fila <= 5; ++fila) ClicFila(FormCon->Listint, fila);
  FormCon->VerResul->click();
  FormCon->acabarCua->click();
  FormCon->MenuMedia->click();
  ASSERT_TRUE(FormCon->ListResul->isVisible());
  ASSERT_EQ(FormCon->ListResul->rowCount(), 12);
  // Highest first: group 12 with 6.01 down to group 1 with 0.51.
  const QStringList notas{" 6.0", " 5.5", " 5.0", " 4.5", " 4.0", " 3.5", " 3.0", " 2.5", " 2.0", " 1.5", " 1.0", " 0.5"};
  QStringList vistas, esperadas;
  for (int fila = 0; fila < 12; ++fila) {
    vistas << FormCon->ListResul->cell(0, fila).trimmed() + " | " + FormCon->ListResul->cell(1, fila);
    esperadas << (*NombresItinerarios)[12 - fila].str().trimmed() + " | " + notas[fila];
  }
  EXPECT_EQ(vistas, esperadas);
}

TEST_F(VentanaConsejo, EmpezarDeNuevoBorraMarcasYNotas) {
  FormCon->Menucua->click();
  ClicFila(FormCon->ListCua, 2);
  FormCon->VerResul->click();
  FormCon->acabarCua->click();
  ASSERT_GT(NotasCualidad[1], 0);
  FormCon->MenuRetroCon->click();
  EXPECT_FALSE(FormCon->isVisible());
  EXPECT_TRUE(form0->isVisible());

  // No keeps everything, the purple button included.
  falsos.respuestasModales << platform::mrNo;
  platform::App::instancia().mostrar(FormCon);
  EXPECT_EQ(falsos.modalesMostrados, 1);
  EXPECT_GT(NotasCualidad[1], 0);
  EXPECT_EQ(FormCon->Menucua->normal.colorFuente, platform::tcolor(0x00800080));
  FormCon->MenuRetroCon->click();

  // Yes: the lists come back unticked and the marks of the pupil before are gone.
  falsos.respuestasModales << platform::mrYes;
  platform::App::instancia().mostrar(FormCon);
  EXPECT_EQ(NotasCualidad[1], 0.0);
  EXPECT_TRUE(LineasNotaCualidad[1].isEmpty());
  EXPECT_EQ(FormCon->Menucua->normal.colorFuente, QColor(Qt::black));
  FormCon->Menucua->click();
  EXPECT_TRUE(marcados(FormCon->ListCua).isEmpty());
  // A showing without an opened list asks nothing.
  FormCon->VerResul->click();
  FormCon->acabarCua->click();
}

// The question whether to start again is asked over the window's page, not over an
// empty screen.
TEST_F(VentanaConsejo, EmpezarDeNuevoSePreguntaSobreLaPagina) {
  FormCon->Menucua->click();
  ClicFila(FormCon->ListCua, 2);
  FormCon->MenuRetroCon->click();
  ASSERT_TRUE(form0->isVisible());
  QImage pagina, pantalla;
  falsos.alModal = [&](platform::FormBase*) {
    QCoreApplication::processEvents();
    pagina = FormCon->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QBackingStore* b = FormCon->window()->backingStore();
    const auto* imagen = b ? dynamic_cast<const QImage*>(b->paintDevice()) : nullptr;
    if (imagen) pantalla = imagen->copy(QRect(FormCon->mapTo(FormCon->window(), QPoint(0, 0)), FormCon->size()));
    return platform::mrNo;
  };
  form0->hide();
  EntrarEnConsejo(Origen::Menu);
  ASSERT_EQ(falsos.modalesMostrados, 1);
  ASSERT_FALSE(pantalla.isNull());
  pantalla = pantalla.convertToFormat(QImage::Format_RGB32);
  for (const QPoint p : {QPoint(5, 5), QPoint(512, 700), QPoint(1000, 384)})
    EXPECT_EQ(pantalla.pixel(p), pagina.pixel(p)) << p.x() << "," << p.y();
}

TEST_F(VentanaConsejo, ImprimirEnDosImpresos) {
  aLaMedia();
  falsos.respuestasModales << platform::mrYes;
  falsos.textosModales << QStringLiteral("Ana Pérez");
  falsos.respuestasSiNo << true;  // the group lists too
  FormCon->ImpResul->click();
  EXPECT_EQ(NombreConsejo, QStringLiteral("Ana Pérez"));
  ASSERT_EQ(destino.documentos(), 2);
  const QStringList textos = destino.textos();
  EXPECT_TRUE(textos.contains(QStringLiteral("t284 Ana Pérez")));
  EXPECT_TRUE(textos.contains(QStringLiteral("     ") + LineasMediaConsejo[1]));
  EXPECT_TRUE(textos.contains(QStringLiteral("t340")));
  EXPECT_EQ(falsos.preguntas.last(), QStringLiteral("t274 ??"));
  // The group lists start at line 0 of the buffer: their heading is the second title.
  EXPECT_EQ((*BufferImpresion)[0].str(), QStringLiteral("t340"));
  EXPECT_EQ((*BufferImpresion)[2].str(), (*NombresItinerarios)[IndiceFilas[1]].str());
  avanzar(9 * 200);
  EXPECT_EQ(FormCon->LabelAyu2->caption(), QStringLiteral("t410"));  // topic 17

  // The prompt is filled with the last name; a no to the lists prints only the summary.
  falsos.respuestasModales << platform::mrYes;
  FormCon->ImpResul->click();
  EXPECT_EQ(FormCon->LabelAyu2->caption(), QString());
  EXPECT_EQ(destino.documentos(), 3);
  EXPECT_EQ(NombreConsejo, QStringLiteral("Ana Pérez"));

  // A cancelled name prints nothing and shows no help.
  FormCon->LabelAyu2->setCaption(QStringLiteral("x"));
  FormCon->TimerAyuda->setEnabled(false);
  falsos.respuestasModales << platform::mrNo;
  FormCon->ImpResul->click();
  EXPECT_EQ(destino.documentos(), 3);
  EXPECT_EQ(FormCon->LabelAyu2->caption(), QStringLiteral("x"));
}

TEST_F(VentanaConsejo, SinImpresoraNoSeDaPorImpreso) {
  aLaMedia();
  avanzar(9 * 200);
  falsos.impresoraInstalada = false;
  falsos.respuestasModales << platform::mrYes;
  falsos.textosModales << QStringLiteral("Ana");
  falsos.respuestasSiNo << false;  // no PDF either
  FormCon->ImpResul->click();
  EXPECT_EQ(destino.documentos(), 0);
  EXPECT_EQ(FormCon->LabelAyu1->caption(), QStringLiteral("t378"));  // no "printed" help
  EXPECT_FALSE(FormCon->TimerAyuda->Enabled());

  // A printer that refuses the document: the pupil is told, and no help either.
  falsos.impresoraInstalada = true;
  destino.aceptarInicio = false;
  falsos.respuestasModales << platform::mrYes;
  FormCon->ImpResul->click();
  EXPECT_FALSE(falsos.mensajes.isEmpty());
  EXPECT_FALSE(FormCon->TimerAyuda->Enabled());
}

TEST_F(VentanaConsejo, ElInformeEnPdf) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) SALTAR_SIN_HERRAMIENTA("poppler-utils missing");
  aLaMedia();
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("informe.pdf"));
  {
    platform::PdfTarget pdf(ruta);
    FijarDestinoImpresion(&pdf);
    falsos.respuestasModales << platform::mrYes;
    falsos.textosModales << QStringLiteral("Nerea Díaz");
    FormCon->ImpResul->click();
    FijarDestinoImpresion(&destino);
  }
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(texto.contains(QStringLiteral("t284 Nerea Díaz")));
  EXPECT_TRUE(texto.contains(QStringLiteral("t285")));
  EXPECT_TRUE(texto.contains((*NombresItinerarios)[IndiceFilas[1]].str().trimmed()));
}

TEST_F(VentanaConsejo, GuardarElInforme) {
  aLaMedia();
  const CasaNueva casa;  // no documents folder yet: the dialog opens in the home folder
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Ana.TXT"));
  falsos.rutaGuardar = ruta;
  falsos.respuestasModales << platform::mrYes;
  falsos.textosModales << QStringLiteral("Ana/4ºB");
  FormCon->grabar->click();
  ASSERT_EQ(falsos.nombresGuardar.size(), 1);
  EXPECT_EQ(falsos.nombresGuardar[0], QStringLiteral("Ana_4ºB"));
  EXPECT_EQ(falsos.carpetasGuardar, QStringList{casa.ruta()});
  EXPECT_EQ(destino.documentos(), 0);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  EXPECT_EQ(lineas[0], QStringLiteral("t596 t597"));
  EXPECT_EQ(lineas[49], QString(44, QLatin1Char(' ')) + QStringLiteral("t598"));
  EXPECT_EQ(lineas[50], QStringLiteral("t340"));
  EXPECT_EQ(lineas.last(), QString());  // every line ends with a line feed
  for (const QString& l : lineas) EXPECT_FALSE(l.endsWith(QLatin1Char(' '))) << l.toStdString();
  EXPECT_TRUE(FormCon->ListResul->isVisible());  // the mean grid stays
  avanzar(9 * 200);
  EXPECT_EQ(FormCon->LabelAyu1->caption(), QStringLiteral("t22"));
  // The buffer holds the same report, the group lists from line 51.
  EXPECT_EQ((*BufferImpresion)[51].str(), QStringLiteral("t340"));

  // A cancelled save dialog: no file and no "saved" help.
  FormCon->ListResul->show();
  falsos.rutaGuardar.reset();
  falsos.respuestasModales << platform::mrYes;
  FormCon->grabar->click();
  EXPECT_FALSE(FormCon->TimerAyuda->Enabled());
  EXPECT_TRUE(FormCon->ListResul->isVisible());

  // A file that cannot be written is reported, without the "saved" help.
  falsos.rutaGuardar = dir.filePath(QStringLiteral("no/hay/carpeta.TXT"));
  falsos.respuestasModales << platform::mrYes;
  FormCon->grabar->click();
  ASSERT_EQ(falsos.mensajes.size(), 1);
  EXPECT_EQ(falsos.mensajes[0], QStringLiteral("t740 ") + *falsos.rutaGuardar);  // no folder, and the file
  EXPECT_FALSE(FormCon->TimerAyuda->Enabled());
  EXPECT_TRUE(FormCon->ListResul->isVisible());
  EXPECT_TRUE(FormCon->PanelResCon->isVisible());
}

TEST_F(VentanaConsejo, VolverYCerrar) {
  ModoAsistente = 1;
  form0->hide();
  FormCon->Menucua->click();
  EXPECT_TRUE(FormCon->payuda->isVisible());
  FormCon->VerResul->click();
  FormCon->acabarCua->click();
  FormCon->MenuRetroCon->click();
  EXPECT_FALSE(FormCon->payuda->isVisible());
  EXPECT_TRUE(Form5->isVisible());
  EXPECT_FALSE(FormCon->isVisible());

  // The close box asks the quit question; no keeps the window, the help timer stopped.
  Form5->hide();
  ModoAsistente = 0;
  falsos.respuestasModales << platform::mrNo;
  platform::App::instancia().mostrar(FormCon);
  FormCon->Menucua->click();
  ASSERT_TRUE(FormCon->TimerAyuda->Enabled());
  falsos.respuestasModales << platform::mrNo;
  FormCon->close();
  EXPECT_TRUE(FormCon->isVisible());
  EXPECT_FALSE(FormCon->TimerAyuda->Enabled());
  EXPECT_FALSE(platform::App::instancia().terminated());
}

}  // namespace
