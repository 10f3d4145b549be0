// The main picture menu: the guide's walk and the bubble, the door animation and the
// window behind each door, the sign, quitting, the settings panel and the courses panel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "data/enlace.h"
#include "degrees/grados.h"
#include "platform/panel.h"
#include "platform/app.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/picturebox.h"
#include "platform/settingsstore.h"
#include "support/servicios_falsos.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "shell/arranque.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "support/datos_prueba.h"
#include "support/legible.h"
#include "support/raton.h"
#include "support/ventanas.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

namespace {

using platform::TimerClock;

class Menu : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    crearVentanas();
    platform::App::instancia().mostrar(form0);
  }
  // Plays the walk to its end so that the door animation starts from rest.
  static void terminarPaseo() { avanzar(14 * 200); }
  static void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3)); }
};

TEST_F(Menu, LaGuiaEntraEnCatorcePasosYSaludaConDosTextos) {
  EXPECT_EQ(form0->anda->pos(), QPoint(50, 235));
  EXPECT_TRUE(form0->piloto->Enabled());
  const int esperados[] = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7};
  for (int k = 0; k < 14; ++k) {
    avanzar(200);
    EXPECT_EQ(form0->anda->x(), 58 + 8 * k) << k;
    EXPECT_EQ(form0->anda->picture(), form0->ImageList1->frame(esperados[k])) << k;
  }
  EXPECT_EQ(form0->anda->x(), 162);
  EXPECT_FALSE(form0->piloto->Enabled());
  EXPECT_TRUE(form0->Bocadillo1->isVisible());
  EXPECT_TRUE(form0->LabelBocadillo1->isVisible());
  EXPECT_FALSE(form0->labelBocadillo2->isVisible());
  avanzar(2999);
  EXPECT_TRUE(form0->LabelBocadillo1->isVisible());
  avanzar(1);
  EXPECT_FALSE(form0->LabelBocadillo1->isVisible());
  EXPECT_TRUE(form0->labelBocadillo2->isVisible());
  avanzar(6000);  // the second text stays
  EXPECT_TRUE(form0->labelBocadillo2->isVisible());
  EXPECT_EQ(form0->anda->x(), 162);
}

TEST_F(Menu, UnaPuertaDuranteElPaseoLoParaYEscondeElBocadilloParaSiempre) {
  avanzar(3 * 200);
  clic(form0->LabelIti);
  EXPECT_FALSE(form0->piloto->Enabled());
  EXPECT_FALSE(form0->Bocadillo1->isVisible());
  avanzar(5000);
  EXPECT_FALSE(form0->Bocadillo1->isVisible());
  EXPECT_FALSE(form0->LabelBocadillo1->isVisible());
  EXPECT_FALSE(form0->labelBocadillo2->isVisible());
}

// Door frames, the zoom's rectangles and the window opened on the zoom's 11th tick.
TEST_F(Menu, CadaPuertaAnimaYAbreSuVentana) {
  // Components of the module windows that the doors prepare (made here while a window
  // does not build them yet).
  auto componente = [](platform::FormBase* v, auto*& campo, bool visible) -> QWidget* {
    if (!campo) campo = new std::remove_reference_t<decltype(*campo)>(v->cliente());
    campo->setVisible(visible);
    return campo;
  };
  QWidget* labelFP1 = Form8->LabelFP1;
  QWidget* panelFP = Form8->PanelFP;
  QWidget* botLomce = componente(Form2, Form2->BotLOMCE, false);
  QWidget* botCuestio = componente(Form2, Form2->botCuestio, true);
  QWidget* degradeIti = componente(Form2, Form2->degradeIti, true);
  degradeIti->setGeometry(5, 5, 10, 10);
  QWidget* listSelFp = componente(FIniPro, FIniPro->ListSelFp, false);

  struct Caso {
    platform::Label* Tform0::*etiqueta;
    int puerta;
    platform::FormBase* ventana;
    int izquierda;  // the door label's design Left
  };
  const Caso casos[] = {
      {&Tform0::LabelCarreras, 1, Form1, 48}, {&Tform0::LabelCat, 2, FormCat, 218},
      {&Tform0::LabelFpS, 3, Form8, 395},     {&Tform0::LabelIti, 4, Form2, 568},
      {&Tform0::LabelFPM, 5, Form3, 744},     {&Tform0::LabelFPip, 6, FIniPro, 920},
      {&Tform0::LabelProfe, 7, profe, 218},   {&Tform0::LabelCuesB, 8, FormCon, 395},
      {&Tform0::LabelCuesE, 9, Form2, 568},   {&Tform0::LabelAsistente, 11, Form5, 920},
  };
  terminarPaseo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.puerta);
    platform::Label* l = form0->*c.etiqueta;
    // A long caption widens its label about its middle: the figure stays on the door.
    l->setGeometry(l->x() - 23, l->y(), l->width() + 46, l->height());
    ModoAsistente = 0;
    clic(l);
    EXPECT_EQ(PuertaElegida, c.puerta);
    EXPECT_EQ(l->color(), platform::tcolor(ColorAzulClaro));
    EXPECT_TRUE(l->toolTip().isEmpty());
    const bool abajo = c.puerta > 6;
    const int y = abajo ? 510 : 170;
    for (int k = 0; k < 5; ++k) {
      avanzar(200);
      EXPECT_EQ(form0->anda->pos(), QPoint(c.izquierda + 4, y - 10 * k)) << k;
      EXPECT_EQ(form0->anda->picture(), form0->ImageListPuerta->frame(k)) << k;
    }
    EXPECT_FALSE(form0->anda->isVisible());
    EXPECT_TRUE(form0->TimerZoom->Enabled());
    const int col = abajo ? c.puerta - 5 : c.puerta;
    const int y0 = abajo ? 305 : 0;
    const int pasos0 = form0->pasosZoom();
    for (int k = 1; k <= 10; ++k) {
      avanzar(100);
      const int p = 5 + 10 * k;
      const QRect r = form0->ultimoZoom();
      EXPECT_EQ(r.left(), (col - 1) * AnchoParte - p / 2) << k;
      EXPECT_EQ(r.top(), y0) << k;
      EXPECT_EQ(r.right(), col * AnchoParte + p / 2) << k;
      EXPECT_EQ(r.bottom(), y0 + AltoParte + p) << k;
      EXPECT_TRUE(form0->isVisible()) << k;
    }
    EXPECT_EQ(form0->pasosZoom() - pasos0, 10);
    avanzar(100);
    EXPECT_FALSE(form0->isVisible());
    EXPECT_TRUE(c.ventana->isVisible());
    EXPECT_FALSE(form0->TimerZoom->Enabled());
    EXPECT_FALSE(l->toolTip().isEmpty() && c.puerta != 11);  // the door's hint is back
    switch (c.puerta) {
      case 3:
        EXPECT_TRUE(labelFP1->isVisible());
        EXPECT_TRUE(panelFP->isVisible());
        break;
      case 1:  // the degrees window opens on its module menu
        EXPECT_TRUE(Form1->PanelMenu->isVisible());
        break;
      case 4:
        EXPECT_TRUE(botLomce->isVisible());
        EXPECT_FALSE(botCuestio->isVisible());
        break;
      case 5:
        EXPECT_EQ(DesdeAsistenteGM, 0);
        break;
      case 6:
        EXPECT_EQ(ModoPorTitulo, 1);
        EXPECT_EQ(ModoPorLugar, 0);
        EXPECT_TRUE(listSelFp->isVisible());
        break;
      case 9:
        EXPECT_FALSE(botLomce->isVisible());
        EXPECT_TRUE(botCuestio->isVisible());
        EXPECT_EQ(degradeIti->geometry(), degradeIti->parentWidget()->rect());
        break;
      case 11:
        EXPECT_EQ(ModoAsistente, 1);
        break;
    }
    // The module returns home: the menu comes back as it was left.
    c.ventana->hide();
    platform::App::instancia().mostrar(form0);
    EXPECT_FALSE(form0->Bocadillo1->isVisible());
    EXPECT_FALSE(form0->piloto->Enabled());
  }
  EXPECT_EQ(form0->LabelConfig->color(), QColor(Qt::white));  // not a door: never visited
}

TEST_F(Menu, LasPistasSalenSinPausaYLaVentanaMostradaQuedaActiva) {
  // The menu's creation set a long pause; the wizard's, later at start-up, none.
  EXPECT_EQ(platform::App::instancia().pausaPistas(), 0);
  EXPECT_TRUE(QTest::qWaitForWindowActive(form0, 2000));
  form0->hide();
  platform::App::instancia().mostrar(FormCat);
  EXPECT_TRUE(QTest::qWaitForWindowActive(FormCat, 2000));
}

TEST_F(Menu, ElRotuloAbreLosCertificadosSinAnimacion) {
  PasoAyuda = 4;
  clic(form0->LabelDejar);
  EXPECT_EQ(PasoAyuda, 0);
  EXPECT_FALSE(form0->isVisible());
  EXPECT_TRUE(Certifica->isVisible());
  EXPECT_FALSE(form0->TimerPuerta->Enabled());
}

TEST_F(Menu, SalirPreguntaYConNoSigueTodo) {
  falsos.respuestasModales << platform::mrNo;
  form0->BotRetroce->click();
  EXPECT_EQ(falsos.modalesMostrados, 1);
  EXPECT_TRUE(form0->isVisible());
  EXPECT_FALSE(platform::App::instancia().terminated());
  EXPECT_FALSE(form0->piloto->Enabled());  // the question stops every timer
  falsos.respuestasModales << platform::mrYes;
  QTest::keyClick(form0->LabelCat, Qt::Key_Escape);
  EXPECT_EQ(falsos.modalesMostrados, 2);
  EXPECT_TRUE(platform::App::instancia().terminated());
}

TEST_F(Menu, TextosYAjusteDeFuente) {
  EXPECT_EQ(form0->LabelCentro->text(), NombreCentro + QStringLiteral("  2021/22"));
  EXPECT_EQ(form0->LabelCentro1->pos(), form0->LabelCentro->pos() - QPoint(2, 2));
  EXPECT_EQ(form0->LabelCuesE->text(), txt[8] + "\n" + txt[9] + "\n" + txt[10] + "\n" + txt[12]);
  EXPECT_EQ(form0->LabelProfe->text(), txt[622] + " " + txt[623]);
  EXPECT_EQ(form0->BotRetroce->text(), txt[222]);
  EXPECT_EQ(form0->ImageListIconos->count(), 44);
  EXPECT_EQ(form0->ImageList1->count(), 9);
  EXPECT_EQ(form0->ImageListPuerta->count(), 5);
  EXPECT_EQ(AjusteFuente, 0);  // the test screen has 96 dpi
  EXPECT_EQ(ModoAsistente, 0);
  EXPECT_EQ(DesdeAsistenteGM, 1);
}

// ---------------------------------------------------------------------------
// Settings panel
// ---------------------------------------------------------------------------

// The language in the settings file as it is on disk now (-1 without a file): read afresh
// each time, so a rewrite of the same size within one tick of the file's time is seen.
int IdiomaGuardado() {
  platform::SettingsStore s(RutaAjustes());
  return s.leer() ? s.idioma : -1;
}

TEST_F(Menu, LosAjustesMuestranElIdiomaEnUsoYGuardanElElegido) {
  IdiomaActual = 2;
  form0->LabelConfigClick(nullptr);
  EXPECT_TRUE(form0->PanelConfig->isVisible());
  EXPECT_TRUE(form0->gal->isChecked());
  // Saving the language in force: no message.
  form0->ButtonGrabar->click();
  EXPECT_TRUE(falsos.mensajes.isEmpty());
  EXPECT_EQ(IdiomaGuardado(), 2);
  EXPECT_FALSE(form0->PanelConfig->isVisible());
  // Another language: saved, with the reminder to restart.
  form0->LabelConfigClick(nullptr);
  form0->cat->setChecked(true);
  form0->ButtonGrabar->click();
  EXPECT_EQ(falsos.mensajes, QStringList{QStringLiteral("Recuerda que hay que reiniciar el Sendara")});
  EXPECT_EQ(IdiomaGuardado(), 1);
  EXPECT_EQ(IdiomaActual, 1);
}

TEST_F(Menu, SiNoSePuedeGuardarLoDiceYNoPideReiniciar) {
  QFile::remove(RutaAjustes());
  ASSERT_TRUE(QDir().mkpath(RutaAjustes()));  // a folder where the file should be
  form0->LabelConfigClick(nullptr);
  form0->eus->setChecked(true);
  form0->ButtonGrabar->click();
  ASSERT_EQ(falsos.mensajes.size(), 1);
  // The interface's "could not save" caption, and the file.
  EXPECT_EQ(falsos.mensajes[0], txt[741] + QLatin1Char(' ') + RutaAjustes());
  EXPECT_EQ(IdiomaActual, 0);
}

// The panel's push buttons are drawn with their own body and caption over the black
// corridor's client, and Esc closes the panel instead of asking to quit.
TEST_F(Menu, LosBotonesDeAjustesSeVenYEscCierraElPanel) {
  form0->LabelConfigClick(nullptr);
  EXPECT_TRUE(SeVeBien(form0->ButtonGrabar));
  EXPECT_TRUE(SeVeBien(form0->ButtonRetroConf));
  QTest::keyClick(form0->ButtonGrabar, Qt::Key_Escape);
  EXPECT_FALSE(form0->PanelConfig->isVisible());
  EXPECT_TRUE(form0->isVisible());
  EXPECT_EQ(falsos.modalesMostrados, 0);
}

// ---------------------------------------------------------------------------
// Specialisation courses
// ---------------------------------------------------------------------------

class Cursos : public Menu {
 protected:
  void abrir(const QByteArray& contenido) {
    datos.escribir(QStringLiteral("cas/cursespe"), contenido);
    form0->LabelCurEspClick(nullptr);
  }
  static QPoint centro(platform::StringGrid* g, int c, int r) { return g->cellRect(c, r).center(); }
};

QByteArray Registro(const char* titulo, const char* enlace, const char* web) {
  return L1(titulo) + "\r\n" + L1(enlace) + "\r\n" + L1(web) + "\r\n";
}

TEST_F(Cursos, DosTablasPorLaLineaDeCorte) {
  abrir("8\r\n" + Registro("05Cerámica artística  ", "Ver curso", "www.uno.es") +
        Registro("", "Sin familia", "https://dos.es") + Registro("16Ciberseguridad", "Ficha", "https://tres.es/a") +
        Registro("21Cuidados", "Ficha", "file:///etc/passwd"));
  EXPECT_TRUE(form0->PanelEspeG->isVisible());
  EXPECT_EQ(LineaCorteCursos, 8);
  EXPECT_EQ(NumLineasCursos, 12);
  ASSERT_EQ(NumCursosEspe, 2);
  ASSERT_EQ(NumCursosEspe2, 2);
  EXPECT_EQ(FamiliaCursos[1], 5);
  EXPECT_EQ(CursosEspe[1][1], QString::fromUtf8("Cerámica artística"));
  EXPECT_EQ(FamiliaCursos[2], 0);
  EXPECT_EQ(CursosEspe[2][1], QString());
  EXPECT_EQ(FamiliaCursos2[1], 16);
  EXPECT_EQ(CursosEspe2[1][1], QStringLiteral("Ciberseguridad"));

  platform::StringGrid* reja = form0->reja;
  EXPECT_EQ(reja->rowCount(), 3);
  EXPECT_EQ(reja->cell(0, 0), txt[583]);
  EXPECT_EQ(reja->cell(1, 0), txt[175] + "   -   " + txt[47]);
  EXPECT_EQ(form0->reja2->cell(1, 0), txt[175] + "   -   " + txt[113]);
  EXPECT_EQ(reja->cell(1, 2), QStringLiteral("Sin familia"));
  // The family icon is drawn at the cell's left, 3 pixels down.
  const QImage img = reja->rendered();
  const QImage icono = form0->ImageListIconos->frame(IconoFamilia(5));
  const QRect rc = reja->cellRect(0, 1);
  EXPECT_EQ(img.pixelColor(rc.left() + 15, rc.top() + 3 + 15), icono.pixelColor(15, 15));

  // Links: column 1 opens its address (twice for two clicks); column 0 and the header do not.
  ClicFila(reja, 1, 1);
  ClicFila(reja, 1, 1);
  ClicFila(reja, 1, 0);
  ClicFila(reja, 0, 1);
  EXPECT_EQ(falsos.urls, QStringList({"http://www.uno.es", "http://www.uno.es"}));
  // A local file from the data is never handed to the desktop.
  ClicFila(form0->reja2, 2, 1);
  ClicFila(form0->reja2, 1, 1);
  EXPECT_EQ(falsos.urls.size(), 3);
  EXPECT_EQ(falsos.urls.last(), QStringLiteral("https://tres.es/a"));

  // The top grid's scroll bar is drawn in its own colours; Esc closes the panel.
  form0->reja->setRowCount(40);
  QCoreApplication::processEvents();
  ASSERT_TRUE(form0->reja->verticalScrollBar()->isVisible());
  EXPECT_TRUE(SeVeBien(form0->reja->verticalScrollBar()));
  QTest::keyClick(form0->reja->viewport(), Qt::Key_Escape);
  EXPECT_FALSE(form0->PanelEspeG->isVisible());
  EXPECT_TRUE(form0->isVisible());
  EXPECT_EQ(falsos.modalesMostrados, 0);
}

// A title cut by its 250-pixel column is given whole in the hint, in both tables.
TEST_F(Cursos, UnTituloCortadoSeDaEnteroEnLaPista) {
  const char* largo = "Curso de especialización en mantenimiento y seguridad de sistemas de aeronaves";
  abrir("8\r\n" + Registro((std::string("05") + largo).c_str(), "Ver curso", "www.uno.es") +
        Registro("06Corto", "Ficha", "www.dos.es") + Registro((std::string("16") + largo).c_str(), "Ficha", "www.tres.es") +
        Registro("21Breve", "Ficha", "www.cuatro.es"));
  for (platform::StringGrid* g : {form0->reja, form0->reja2}) {
    SCOPED_TRACE(g->objectName().toStdString());
    auto mover = g == form0->reja ? &Tform0::rejaMouseMove : &Tform0::reja2MouseMove;
    (form0->*mover)(centro(g, 0, 1));
    EXPECT_TRUE(g->viewport()->toolTip().contains(QString::fromUtf8(largo).toHtmlEscaped()))
        << g->viewport()->toolTip().toStdString();
    (form0->*mover)(centro(g, 0, 2));
    EXPECT_TRUE(g->viewport()->toolTip().isEmpty() || !g->viewport()->toolTip().contains("Corto"));
  }
}

TEST_F(Cursos, FicherosDefectuososNoRompenElPanel) {
  QByteArray largo = "2\r\n";
  for (int k = 0; k < 60; ++k) largo += Registro("01Curso", "x", "www.x.es");
  const struct {
    const char* caso;
    QByteArray contenido;
    int filas1, filas2;
  } casos[] = {
      {"corte no numerico", "ocho\r\n" + Registro("01A", "a", "a.es") + Registro("02B", "b", "b.es"), 2, 0},
      {"corte 1", "1\r\n" + Registro("01A", "a", "a.es"), 0, 1},
      {"corte tras el final", "99\r\n" + Registro("01A", "a", "a.es"), 1, 0},
      {"familia no numerica", "5\r\nxxTitulo\r\na\r\na.es\r\n", 1, 0},
      {"mas de 50 lineas", largo, 0, 17},
      {"vacio", "", 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    abrir(c.contenido);
    EXPECT_EQ(NumCursosEspe, c.filas1);
    EXPECT_EQ(NumCursosEspe2, c.filas2);
    EXPECT_EQ(form0->reja->rowCount(), c.filas1 + 1);
    EXPECT_EQ(form0->reja2->rowCount(), c.filas2 + 1);
    EXPECT_LE(NumLineasCursos, 50);
  }
  EXPECT_EQ(FamiliaCursos[1], 0);
  EXPECT_TRUE(falsos.mensajes.isEmpty());

  datos.borrar(QStringLiteral("cas/cursespe"));
  form0->LabelCurEspClick(nullptr);
  ASSERT_EQ(falsos.mensajes.size(), 1);
  EXPECT_TRUE(falsos.mensajes[0].startsWith(QStringLiteral("Faltan ficheros (")));
  EXPECT_EQ(form0->reja->rowCount(), 1);
  EXPECT_EQ(form0->reja2->rowCount(), 1);
  EXPECT_EQ(ErrorArranque, 0);
}

}  // namespace
