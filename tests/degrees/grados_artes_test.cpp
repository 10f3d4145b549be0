// The degrees window's arts studies and degree-structure animation, and the university
// statistics window (both charts, the documents, the job-insertion view), over the small
// data folder with the timers on the manual clock.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "data/edicion.h"
#include "data/enlace.h"
#include "data/enlace_artes.h"
#include "data/enlace_insercion.h"
#include "degrees/est_grados.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/richmemo.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "support/datos_prueba.h"
#include "support/ventanas.h"

namespace {

// Each list row with its trailing blanks removed by TrimRightPas, in list order, so that the
// expectations can be written without the padding the readers leave; an empty list gives an empty
// QStringList.
QStringList filas(const platform::ListBox* l) {
  QStringList r;
  for (int k = 0; k < l->count(); ++k) r << platform::TrimRightPas(l->itemText(k));
  return r;
}

// The fixture starts the data link over the test program folder and stops the test unless
// ErrorArranque is 0. It then creates the statistics window and the degrees window and shows the
// degrees window, so every test begins on Form1 with both forms built.
class GradosV : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    IniciarEnlace(datos.programa());
    ASSERT_EQ(ErrorArranque, 0);
    // These captions get known texts ("txt529" and so on), so the expectations can name them. For
    // example, the dance title bar must read "txt531", and the animation steps show txt539 to
    // txt549.
    for (int n : {529, 530, 531, 532, 539, 540, 541, 542, 543, 544, 545, 546, 547, 548, 549})
      txt[n] = QStringLiteral("txt%1").arg(n);
    auto& app = platform::App::instancia();
    app.createForm(FormEstGra);
    app.createForm(Form1);
    // Creating the forms can end the application; if it has ended, nothing after this point would
    // run on a live window.
    ASSERT_FALSE(app.terminated());
    app.mostrar(Form1);
  }
};

// ---------------------------------------------------------------------------
// Arts studies
// ---------------------------------------------------------------------------

TEST_F(GradosV, CadaArteMuestraSuIntroduccionYSusPaginas) {
  // "f1" and "f2" split an arts file into three blocks. The lines before "f1" are the introduction
  // (the titles button), those between are the specialties, and those after "f2" are the places,
  // as the three list checks below show.
  datos.escribir(QStringLiteral("cas/danza"), LineasL1({"Danza", "Cuatro cursos", "f1", "Coreografía", "Pedagogía", "f2",
                                                      "Madrid: CSD María de Ávila"}));
  datos.escribir(QStringLiteral("cas/dramatico"),
                 LineasL1({"Drama", "f1", "Dirección", "f2", "ESCUELAS", " - esp.:", " Dirección", " B", " C", " D", " E",
                         " F", " G", "-RESAD Madrid            910000000      1a", "http://www.resad.es"}));
  // Both views are set to 1 so that the test can see which reader clears them: dance leaves
  // VistaDobles alone, while the plastic-arts test expects all three to reach 0.
  VistaDobles = VistaCarrera = 1;
  Form1->BotDanzaClick(Form1->BotDanza);
  EXPECT_EQ(VistaArtes, 1);
  EXPECT_EQ(VistaDanza, 1);
  EXPECT_EQ(VistaArtesPlasticas + VistaMusica + VistaDramatico, 0);
  EXPECT_EQ(VistaDobles, 1) << "only the plastic-arts reader clears the other views";
  EXPECT_EQ(Form1->PanelCarSel->caption(), QStringLiteral("txt531"));
  for (QWidget* w : {static_cast<QWidget*>(Form1->ListSel), static_cast<QWidget*>(Form1->BotArtesTit),
                     static_cast<QWidget*>(Form1->BotArtesEsp), static_cast<QWidget*>(Form1->BotArtesLug)})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_FALSE(Form1->PanelMenu->isVisible());
  EXPECT_EQ(filas(Form1->ListSel), QStringList({"Danza", "Cuatro cursos"}));

  // Each arts button replaces the whole list with its block, rather than adding to it.
  QTest::mouseClick(Form1->BotArtesEsp, Qt::LeftButton);
  EXPECT_EQ(filas(Form1->ListSel), QStringList({"Coreografía", "Pedagogía"}));
  QTest::mouseClick(Form1->BotArtesLug, Qt::LeftButton);
  EXPECT_EQ(filas(Form1->ListSel), QStringList({"Madrid: CSD María de Ávila"}));
  // The places block gets a pointing-hand cursor and the titles block a forbidden one, so the
  // cursor changes with the block on show.
  EXPECT_EQ(Form1->ListSel->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(Form1->BotArtesTit, Qt::LeftButton);
  EXPECT_EQ(filas(Form1->ListSel), QStringList({"Danza", "Cuatro cursos"}));
  EXPECT_EQ(Form1->ListSel->cursor().shape(), Qt::ForbiddenCursor);

  // Drama places go to the printout after the lines already there, and not to the list.
  Form1->BotDramaticoClick(Form1->BotDramatico);
  EXPECT_EQ(VistaDanza, 0);
  // Print mode, with five lines standing for a printout already under way, sends the places
  // reader's output to BufferImpresion rather than to the list.
  ModoImpresion = 1;
  LineasImpresion = 5;
  Form1->BotArtesLugClick(Form1);
  // Five lines are appended, so the count goes from 5 to 10 and the first new line is index 6.
  EXPECT_EQ(LineasImpresion, 10);
  // The school line keeps its padded name column, followed by the specialties heading. The
  // specialty comes next, indented, and then the phone with a "Tel." prefix.
  EXPECT_EQ(platform::TrimRightPas((*BufferImpresion)[6]), QStringLiteral("-RESAD Madrid            - esp.:"));
  EXPECT_EQ(platform::TrimRightPas((*BufferImpresion)[7]), QStringLiteral("   Dirección"));
  EXPECT_EQ(platform::TrimRightPas((*BufferImpresion)[8]), QStringLiteral("Tel. 910000000"));
  EXPECT_EQ(filas(Form1->ListSel), QStringList({"Drama"}));
  // Print mode is switched off again so that the later clicks draw on the screen.
  ModoImpresion = 0;

  // Back to the menu: the arts view ends.
  QTest::mouseClick(Form1->BotRetroceder, Qt::LeftButton);
  EXPECT_EQ(VistaArtes + VistaDramatico, 0);
  EXPECT_TRUE(Form1->PanelMenu->isVisible());
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

TEST_F(GradosV, ArtesPlasticasCategoriasEnListComunidadYMapaParaLosCentros) {
  // Seventeen category lines, each with a two-digit prefix made by arg(k, 2, 10, '0'). For
  // example, k = 16 gives "16Cat 16", and the list must show "Cat 16", so the prefix is dropped.
  QByteArray b = LineasL1({"Artes plásticas", "f1"});
  for (int k = 0; k < 17; ++k)
    b += L1(QStringLiteral("%1Cat %2").arg(k, 2, 10, QLatin1Char('0')).arg(k).toUtf8()) + "\n";
  b += LineasL1({"f2", "01EA de Sevilla         954000000 0001", "Sevilla"});
  datos.escribir(QStringLiteral("cas/artesplas"), b);
  VistaDobles = VistaCarrera = VistaDeportes = 1;
  Form1->BotArtesPlasClick(Form1->BotArtesPlas);
  EXPECT_EQ(VistaDobles + VistaCarrera + VistaDeportes, 0);
  // Specialties in plastic arts leave the introduction in ListSel and fill ListComunidad with the
  // categories. Places hide that list and show PanelEstrellas in its place.
  QTest::mouseClick(Form1->BotArtesEsp, Qt::LeftButton);
  EXPECT_EQ(filas(Form1->ListSel), QStringList({"Artes plásticas"})) << "the introduction stays";
  ASSERT_TRUE(Form1->ListComunidad->isVisible());
  EXPECT_EQ(Form1->ListComunidad->count(), 17);
  EXPECT_EQ(platform::TrimRightPas(Form1->ListComunidad->itemText(16)), QStringLiteral("Cat 16"));
  QTest::mouseClick(Form1->BotArtesLug, Qt::LeftButton);
  EXPECT_FALSE(Form1->ListComunidad->isVisible());
  EXPECT_TRUE(Form1->PanelEstrellas->isVisible());
}

TEST_F(GradosV, ArteAusenteDaElMensajeYUnaVistaVacia) {
  (*LineasTrabajo)[1] = QStringLiteral("de otra página");
  NumLineasMusica = 30;
  Form1->BotMusicaClick(Form1->BotMusica);
  // Exactly one missing-files message. The specialties and places buttons must then keep the list
  // empty, and the window stays open.
  ASSERT_EQ(falsos.mensajes.size(), 1);
  EXPECT_TRUE(falsos.mensajes.front().startsWith(QStringLiteral("Faltan ficheros (")));
  EXPECT_EQ(Form1->ListSel->count(), 0);
  for (QWidget* b : {Form1->BotArtesEsp, Form1->BotArtesLug}) {
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(Form1->ListSel->count(), 0);
  }
  EXPECT_TRUE(Form1->isVisible());
}

// ---------------------------------------------------------------------------
// Degree-structure animation
// ---------------------------------------------------------------------------

TEST_F(GradosV, AnimacionPasoAPasoEnElRelojManual) {
  TForm1* f = Form1;
  // A step each screen frame, as the animation had where timers could not fire faster.
  constexpr int tic = 16;
  // Both animation timers use the 16 ms tick, so each avanzar(tic) below fires each running timer
  // once.
  EXPECT_EQ(f->Timergrado->Interval(), tic);
  EXPECT_EQ(f->Timerfrase->Interval(), tic);
  f->botinfo1Click(f->botinfo1);
  ASSERT_TRUE(f->PanelGradosT->isVisible());
  // The animation panel fills Panelinicio, and opening it starts Timergrado.
  EXPECT_EQ(f->PanelGradosT->geometry(), f->Panelinicio->rect());
  EXPECT_TRUE(f->Timergrado->Enabled());
  // Step 0 shows its sentence at the first tick and moves the first cover one pixel.
  avanzar(tic);
  EXPECT_FALSE(f->Timergrado->Enabled());
  EXPECT_EQ(f->LabelGTexto->text(), QStringLiteral("txt539"));
  EXPECT_EQ(f->PanelMueve1->geometry(), QRect(11, 70, 173, 209));
  // The sentence grows by 2 pixels a tick and stops past 564, as far from the panel's
  // right border as it starts from the left one.
  avanzar(tic * 282);
  EXPECT_EQ(f->LabelGTexto->width(), 564);
  EXPECT_TRUE(f->Timerfrase->Enabled());
  avanzar(tic);
  EXPECT_EQ(f->LabelGTexto->width(), 566);
  EXPECT_FALSE(f->Timerfrase->Enabled());
  EXPECT_LE(f->LabelGTexto->geometry().right() + f->LabelGTexto->x(), f->PanelGrado->width());

  // Steps 1 and 2 each take one click and one tick, and their sentences are joined with a blank.
  for (int paso = 1; paso <= 2; ++paso) {
    QTest::mouseClick(f->BotAvanza, Qt::LeftButton);
    avanzar(tic);
  }
  EXPECT_EQ(f->LabelGTexto->text(), QStringLiteral("txt541 txt542"));
  // Step 3 slides the cover away, 171 pixels left, and then shows its sentence.
  QTest::mouseClick(f->BotAvanza, Qt::LeftButton);
  avanzar(tic * 171);
  EXPECT_EQ(f->PanelMueve1->width(), 0);
  EXPECT_EQ(f->PanelMueve1->x() + f->PanelMueve1->width(), 184) << "the right edge stays";
  // At width 0 the cover's timer is still on. Only the following tick shows the step's sentence
  // and stops the timer.
  EXPECT_TRUE(f->Timergrado->Enabled());
  avanzar(tic);
  EXPECT_FALSE(f->Timergrado->Enabled());
  EXPECT_EQ(f->LabelGTexto->text(), QStringLiteral("txt543"));

  // Steps 4 to 6 take one pixel a tick; step 7 three pixels (345 in 115 ticks).
  const std::pair<platform::Panel*, int> anchos[] = {
      {f->Panelmueve3, 45}, {f->Panelmueve4, 181}, {f->Panelmueve5, 165}};
  // Each cover shrinks one pixel a tick and needs one tick more than its width to finish. For
  // example, Panelmueve3 at 45 pixels takes 46 ticks.
  for (auto [cortina, ancho] : anchos) {
    QTest::mouseClick(f->BotAvanza, Qt::LeftButton);
    avanzar(tic * (ancho + 1));
    EXPECT_EQ(cortina->width(), 0) << cortina->objectName().toStdString();
    EXPECT_FALSE(f->Timergrado->Enabled());
  }
  EXPECT_EQ(f->panelmueve2->width(), 0);
  QTest::mouseClick(f->BotAvanza, Qt::LeftButton);
  // At 3 pixels a tick, 115 ticks clear the 345 pixels of step 7. The timer is still on until the
  // next tick shows txt547.
  avanzar(tic * 115);
  EXPECT_EQ(f->Panelmueve6->width(), 0);
  EXPECT_TRUE(f->Timergrado->Enabled());
  avanzar(tic);
  EXPECT_EQ(f->LabelGTexto->text(), QStringLiteral("txt547"));
  QTest::mouseClick(f->BotAvanza, Qt::LeftButton);
  // Step 8 runs for 362 ticks and ends with two sentences joined.
  avanzar(tic * 362);
  EXPECT_EQ(f->LabelGTexto->text(), QStringLiteral("txt548 txt549"));
  // Step 9: the last cover goes and the arrow is off, tick after tick.
  QTest::mouseClick(f->BotAvanza, Qt::LeftButton);
  avanzar(tic);
  EXPECT_EQ(f->Panelmueve7->width(), 0);
  EXPECT_FALSE(f->BotAvanza->isEnabled());
  // Closing turns the arrow back on, but the next tick turns it off again.
  QTest::mouseClick(f->BotAcabarG, Qt::LeftButton);
  EXPECT_FALSE(f->PanelGradosT->isVisible());
  EXPECT_TRUE(f->BotAvanza->isEnabled());
  avanzar(tic);
  EXPECT_FALSE(f->BotAvanza->isEnabled());

  // Opened again after a whole run: every shrinking step shows its sentence at once.
  f->botinfo1Click(f->botinfo1);
  EXPECT_TRUE(f->BotAvanza->isEnabled());
  // After a whole run every step finishes at its first tick, so each click is followed by a
  // stopped timer. Eight clicks bring PasoAnimacion to 8.
  for (int paso = 1; paso <= 8; ++paso) {
    avanzar(tic);
    EXPECT_FALSE(f->Timergrado->Enabled()) << paso;
    QTest::mouseClick(f->BotAvanza, Qt::LeftButton);
  }
  EXPECT_EQ(f->PasoAnimacion, 8);
}

// ---------------------------------------------------------------------------
// University statistics window
// ---------------------------------------------------------------------------

class EstadisticasGrados : public GradosV {
 protected:
  void SetUp() override {
    GradosV::SetUp();
    // The degrees window is hidden so that only the statistics window is on screen, as when one
    // takes the other's place.
    Form1->hide();
    platform::App::instancia().mostrar(FormEstGra);
  }
  // Where the green bar of chart row `fila` ends (the first pixel after it); 0 without one.
  static int finDeBarra(int fila) {
    const QImage img = FormEstGra->chart1->picture();
    // The pixel row sampled is 4 pixels above the middle of the bar in chart row `fila`. If the
    // pixel at kInicioBarras is not ColorVerdeCorte, the row has no bar and the function returns
    // 0.
    const int y = kFilaGraficoArriba + kPasoFilaGrafico * (fila - 1) + kAltoBarra / 2 - 4;
    const QColor verde = platform::tcolor(ColorVerdeCorte);
    if (img.pixelColor(kInicioBarras, y) != verde) return 0;
    int x = kInicioBarras;
    while (x < img.width() && img.pixelColor(x, y) == verde) ++x;
    return x;
  }
};

TEST_F(EstadisticasGrados, GraficosOrdenadosConSusBarrasYSusIconos) {
  struct Caso {
    QPushButton* boton;
    std::vector<int> ramas;    // chart rows 1..5 in the order drawn
    std::vector<int> finales;  // bar ends of rows 1..9 (0: a heading)
    QString cabecera;
  };
  // In the enrolment chart, rows 1 and 7 are headings (end 0). In the difficulty chart only row 1
  // is a heading. The enrolment heading carries "..." after txt[375], which changes the heading's
  // width that the background check uses.
  const Caso casos[] = {
      {FormEstGra->ButtonMatricula, {1, 4, 2, 3, 5}, {0, 452, 398, 396, 380, 372, 0, 530, 390}, txt[375] + "..."},
      {FormEstGra->ButtonDific, {4, 1, 3, 5, 2}, {0, 510, 500, 494, 488, 476, 496, 492, 510}, txt[375]},
  };
  for (const Caso& c : casos) {
    QTest::mouseClick(c.boton, Qt::LeftButton);
    // RamasBarras[1..5] must hold the branches in the order they are drawn after sorting.
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(FormEstGra->RamasBarras[r], c.ramas[r - 1]) << r;
    for (int fila = 1; fila <= 9; ++fila) EXPECT_EQ(finDeBarra(fila), c.finales[fila - 1]) << fila;
    // Each branch row has its branch's icon 42 pixels left of its name; the heading none.
    const QImage img = FormEstGra->chart1->picture();
    const platform::Canvas& lienzo = FormEstGra->chart1->canvas();
    for (int r = 1; r <= 5; ++r) {
      const int y = kFilaGraficoArriba + kPasoFilaGrafico * r - 10;
      const int x = kFinNombres - lienzo.textWidth(FormEstGra->NombresBarras[r]) - 42;
      // The expected icon is the branch frame drawn over a cream 40×40 square, so the icon's
      // transparent pixels compare as the chart's background.
      QImage esperado(40, 40, QImage::Format_RGB32);
      esperado.fill(platform::tcolor(ColorCrema));
      QPainter(&esperado).drawImage(0, 0, Form1->ImageListRamas->frame(ImagenRama(c.ramas[r - 1])));
      // The rows the next icon does not cover.
      EXPECT_EQ(img.copy(x, y + 5, 40, 30), esperado.copy(0, 5, 40, 30)) << r;
    }
    // Every pixel left of the heading text, at 10 pixels below the chart top, must be cream. This
    // shows that no icon is drawn beside the heading.
    const int xCabecera = kFinNombres - lienzo.textWidth(c.cabecera) - 3;
    for (int x = 0; x < xCabecera; ++x)
      ASSERT_EQ(img.pixelColor(x, kFilaGraficoArriba + 10), platform::tcolor(ColorCrema)) << x;
  }
  // After the difficulty chart only its own "more" button (ButtonMas21) is visible; the enrolment
  // chart's ButtonMas1 is hidden.
  EXPECT_TRUE(FormEstGra->ButtonMas21->isVisible());
  EXPECT_FALSE(FormEstGra->ButtonMas1->isVisible());
}

TEST(OrdenarDatosEst, IgualesConservanSuOrdenYLosTextosLargosSeCortan) {
  NombresBarra n, t;
  ValoresBarra v;
  RamasBarra r;
  // The values 5, 7, 5, 9 sort in descending order as rows 4, 2, 1, 3. The two 5s keep 1 before 3.
  // The 90-character names are cut to 80, so n[1] becomes 80 of 'a' + 4, which is 'e'. The texts
  // in t follow the same order.
  const double valores[] = {5, 7, 5, 9};
  for (int k = 1; k <= 4; ++k) {
    n[k] = QString(90, QLatin1Char('a' + k));
    t[k] = QString::number(k);
    v[k] = valores[k - 1];
    r[k] = k;
  }
  OrdenarDatosEst(n, v, t, 4, r);
  EXPECT_EQ((std::vector<int>{r[1], r[2], r[3], r[4]}), (std::vector<int>{4, 2, 1, 3}));
  EXPECT_EQ(n[1], QString(80, QLatin1Char('e')));
  EXPECT_EQ(t[1], QStringLiteral("4"));
}

TEST_F(EstadisticasGrados, DocumentosLocalesOCopiaWebEnlaceYVuelta) {
  QTest::mouseClick(FormEstGra->ButtonMatricula, Qt::LeftButton);
  QTest::mouseClick(FormEstGra->ButtonMas1, Qt::LeftButton);
  ASSERT_EQ(falsos.documentos.size(), 1);
  // The local document under RutaDatos opens, so no web address is tried.
  EXPECT_EQ(falsos.documentos.front(), RutaDatos + QStringLiteral("pdf/est/PreciosMatricula.pdf"));
  EXPECT_TRUE(falsos.urls.isEmpty());
  // With opening made to fail, the next document falls back to its web copy.
  falsos.resultadoAbrir = false;
  // Settings without the maker's host: its web copy is on the default host.
  datos.escribir(QStringLiteral("ajustes.ini"), "[Sendara]\nIdioma=0\n");
  QTest::mouseClick(FormEstGra->ButtonMas3, Qt::LeftButton);
  EXPECT_EQ(falsos.urls, QStringList{QStringLiteral("https://vexo.example/materiales/est/Movilidad.pdf")});
  QTest::mouseClick(FormEstGra->LabelWeb2, Qt::LeftButton);
  // LabelWeb2 opens the address that TFormEstGra::UrlEstadisticas returns.
  EXPECT_EQ(falsos.urls.last(), TFormEstGra::UrlEstadisticas());

  // Back to the degrees window; showing the window again redraws the last view.
  QTest::mouseClick(FormEstGra->ButtonDific, Qt::LeftButton);
  QTest::mouseClick(FormEstGra->ButtonRetroEsta, Qt::LeftButton);
  EXPECT_FALSE(FormEstGra->isVisible());
  EXPECT_TRUE(Form1->isVisible());
  // The chart is painted white so that the check below can only pass if showing the window draws
  // the difficulty view again, with row 2 ending at 510 as in the chart test.
  FormEstGra->chart1->canvas().setBrushColor(Qt::white);
  FormEstGra->chart1->canvas().fillRect(0, 0, 741, 498);
  Form1->hide();
  platform::App::instancia().mostrar(FormEstGra);
  EXPECT_EQ(FormEstGra->VistaRendimiento, 1);
  EXPECT_EQ(finDeBarra(2), 510);
  EXPECT_TRUE(FormEstGra->ButtonMas22->isVisible());
  // Closing the statistics window, like its back button, shows the degrees window again.
  FormEstGra->close();
  EXPECT_FALSE(FormEstGra->isVisible());
  EXPECT_TRUE(Form1->isVisible());
}

TEST_F(EstadisticasGrados, ElGraficoQuitaElSubrayadoDelEnlaceSoloEnElLaberinto) {
  for (const bool laberinto : {false, true}) {
    // The edition is a global that the chart's mouse-move handler reads. In the Clasica edition
    // the link stays underlined; in Laberinto the underline goes.
    EdicionPrograma = laberinto ? Edicion::Laberinto : Edicion::Clasica;
    emit FormEstGra->LabelWeb->mouseMoved({}, QPoint(2, 2));
    ASSERT_TRUE(FormEstGra->LabelWeb->font().underline());
    emit FormEstGra->chart1->mouseMoved({}, QPoint(20, 20));
    EXPECT_EQ(FormEstGra->LabelWeb->font().underline(), !laberinto) << laberinto;
  }
}

TEST_F(EstadisticasGrados, InsercionDesdeLosFicherosYSuTexto) {
  // Each row is the degree name padded to 39 characters, then the figures, encoded in Latin-1 and
  // ended with CR LF.
  auto linea = [](const char* grado, const char* cifras) {
    return (QString::fromUtf8(grado).leftJustified(39) + QString::fromUtf8(cifras)).toLatin1() + "\r\n";
  };
  QByteArray tabla = L1("Grado                                  Ind. Sueldo %Emp %Uni\r\n");
  for (int k = 1; k <= 20; ++k) tabla += linea("Medicina", "98,1 34.500 95,2 93,8  ");
  tabla += L1("Los 20 grados con menor inserción\r\n");
  for (int k = 1; k <= 20; ++k) tabla += linea("Turismo", "54,1 20.4OO 76,8 41,9");
  datos.escribir(QStringLiteral("pdf/est/insercion"), tabla);
  datos.escribir(QStringLiteral("pdf/est/resins"),
                 LineasL1({"Título de la tabla", "Texto", "Explicaciones de las columnas", "más explicaciones"}));
  QTest::mouseClick(FormEstGra->ButtonTrabajo, Qt::LeftButton);
  ASSERT_TRUE(FormEstGra->PanelInser->isVisible());
  platform::StringGrid* g = FormEstGra->reja;
  // The grid has 42 rows: the header, 20 top rows, the separator row (empty position at row 21)
  // and 20 bottom rows, the last of which is numbered 100.
  ASSERT_EQ(g->rowCount(), 42);
  EXPECT_EQ(g->cell(0, 1), QStringLiteral("1"));
  EXPECT_EQ(g->cell(1, 1).trimmed(), QStringLiteral("Medicina"));
  EXPECT_EQ(g->cell(3, 1), QStringLiteral("34.500"));
  EXPECT_EQ(g->cell(0, 21), QString());
  EXPECT_EQ(g->cell(0, 41), QStringLiteral("100"));
  // "20.4OO" (letters O) is no salary: the row keeps only its position.
  EXPECT_EQ(g->cell(1, 22), QString());
  EXPECT_EQ(g->cell(3, 22), QString());
  platform::RichMemo* m = FormEstGra->RichSalidas;
  // The title at offset 3 is bold, and so is the second "explicaciones", found by searching from
  // just after the first "Explicaciones" to reach the fourth line. The body line "Texto" is not
  // bold.
  EXPECT_TRUE(m->boldAt(3));
  const int segunda = m->find(QStringLiteral("explicaciones"), m->find(QStringLiteral("Explicaciones")) + 1);
  ASSERT_GT(segunda, 0);
  EXPECT_TRUE(m->boldAt(segunda));
  EXPECT_FALSE(m->boldAt(m->find(QStringLiteral("Texto"))));
  EXPECT_TRUE(FormEstGra->ButtonMas31->isVisible());
  EXPECT_FALSE(FormEstGra->ButtonMas1->isVisible());
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

TEST_F(EstadisticasGrados, InsercionSinFicherosDaElMensajeYUnaVistaVacia) {
  QTest::mouseClick(FormEstGra->ButtonTrabajo, Qt::LeftButton);
  // Both missing files give a message each, which leaves a single empty grid row and an empty
  // memo.
  EXPECT_EQ(falsos.mensajes.size(), 2);
  EXPECT_EQ(FormEstGra->reja->rowCount(), 1);
  EXPECT_EQ(FormEstGra->reja->cell(1, 0), QString());
  EXPECT_EQ(FormEstGra->RichSalidas->toPlainText(), QString());
  EXPECT_TRUE(FormEstGra->isVisible());
}

// A damaged explanation text of one 100,000-byte line (the file's words repeated, no line
// end) opens at once: the reading keeps what a memo can show.
TEST_F(EstadisticasGrados, InsercionConUnTextoDeUnaSolaLineaEnorme) {
  // The repeated sentence is cut to exactly 100,000 bytes, with no line end anywhere.
  const QByteArray palabras = "Explicaciones de la tabla: el indice de clasificacion pondera el salario. ";
  QByteArray enorme;
  while (enorme.size() < 100000) enorme += palabras;
  datos.escribir(QStringLiteral("pdf/est/resins"), enorme.left(100000));
  QElapsedTimer reloj;
  reloj.start();
  QTest::mouseClick(FormEstGra->ButtonTrabajo, Qt::LeftButton);
  // Grabbing the memo forces layout and painting inside the timed span, so the 3-second limit
  // covers drawing as well as reading.
  FormEstGra->RichSalidas->grab();  // laid out and painted
  EXPECT_LT(reloj.elapsed(), 3000);
  // The memo holds only the first kAnchoTextoInsercion bytes of the file, decoded as Latin-1.
  EXPECT_EQ(FormEstGra->RichSalidas->toPlainText(), QString::fromLatin1(enorme.left(kAnchoTextoInsercion)));
}

}  // namespace
