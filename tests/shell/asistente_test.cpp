// The guidance wizard: the start text, the rising arrow texts, the helicopter's flight
// and the option buttons it uncovers, the module windows the options open, the
// information lists, the finish button and the way back from a module.

#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <vector>

#include "data/edicion.h"
#include "data/enlace.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "support/servicios_falsos.h"
#include "platform/timer.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "shell/arranque.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "vcl_edition/animacion.h"
#include "support/datos_prueba.h"
#include "support/laberinto.h"
#include "support/nombre_caso.h"
#include "support/ventanas.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"
#include "degrees/grados.h"

namespace {

using platform::FormBase;
using platform::TimerClock;

class Asistente : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    crearVentanas();
    for (FormBase* f : platform::App::instancia().forms()) f->hide();
  }
  // Door 11 of the main menu.
  void abrir() {
    ModoAsistente = 1;
    platform::App::instancia().mostrar(Form5);
  }
  // Chooses a path and runs the yellow panel's approach until the texts start.
  void elegir(bool bachillerato) {
    if (bachillerato)
      Form5->BotBachi->click();
    else
      Form5->BotEso->click();
    avanzar(100);  // the panel moves once by 4 pixels, the texts start on the next tick
    ASSERT_EQ(IndiceTexto, 1);
  }
  static bool visibles(std::initializer_list<QWidget*> ws) {
    for (QWidget* w : ws)
      if (w->isHidden()) return false;
    return true;
  }
};

TEST_F(Asistente, AbreConElTextoDeInicioQueSubeYVuelveAEmpezar) {
  abrir();
  auto* f = Form5;
  // Panels centred in the window; the arrow texts take the yellow panel's size.
  EXPECT_EQ(f->PInicio->pos(), QPoint(299, 143));
  EXPECT_EQ(f->PanelEso->pos(), QPoint(159, 97));
  EXPECT_EQ(f->PanelBachi->pos(), QPoint(159, 97));
  EXPECT_EQ(f->LabelT7->size(), QSize(161, 57));
  EXPECT_EQ(f->windowTitle(), txt[338] + "  " + NombreCentro);

  EXPECT_FALSE(f->PInicio->isHidden());
  EXPECT_EQ(OpcionAsistente, 9);
  EXPECT_EQ(IndiceTexto, 6);
  EXPECT_TRUE(f->TimerMueTexBotBACHI->Enabled());
  EXPECT_EQ(TextosAsistente[19], txt[457] + "\n\n" + txt[458] + "\n" + txt[459] + "\n" + txt[460] + "\n\n" + txt[461] +
                                     "\n" + txt[462] + "\n" + txt[463] + "\n" + txt[464] + "\n" + txt[465]);

  auto* t = f->Textoinicio;
  ASSERT_EQ(t->y(), AlturaInicio);
  avanzar(70);
  EXPECT_EQ(t->caption(), TextosAsistente[19]);
  EXPECT_EQ(t->y(), AlturaInicio - 2);
  // It rises 2 pixels every 70 ms until it has left the panel by its whole height, then
  // starts again from the top it began at.
  const int pasos = (AlturaInicio + t->height() + 1) / 2;  // ticks of one run, the first included
  avanzar(70 * (pasos - 2));
  EXPECT_LE(t->y(), 0);
  EXPECT_GT(-t->y(), t->height() - 2);
  avanzar(70);
  EXPECT_EQ(t->y(), AlturaInicio);
  EXPECT_TRUE(f->TimerMueTexBotBACHI->Enabled());
}

// One path's rising texts: the label that moves, the yellow panel it moves in, and per
// text the arrow that blinks beside it, the label it uncovers and the caption it shows.
struct CaminoTextos {
  const char* nombre;
  bool bachillerato;
  platform::Label* TForm5::*texto;
  platform::Panel* TForm5::*panel;
  platform::PictureBox* TForm5::*flechas[3];
  platform::Label* TForm5::*etiquetas[3];
  int indices[3];  // into TextosAsistente
};

void PrintTo(const CaminoTextos& c, std::ostream* os) { *os << c.nombre; }

class TextosDeFlechas : public Asistente, public ::testing::WithParamInterface<CaminoTextos> {};

TEST_P(TextosDeFlechas, CadaTextoEsperaCincoTicsSubeDosPixelesYSuFlechaParpadea) {
  const CaminoTextos& c = GetParam();
  abrir();
  auto* f = Form5;
  elegir(c.bachillerato);
  platform::Label* texto = f->*c.texto;
  platform::Panel* panel = f->*c.panel;
  EXPECT_FALSE(texto->isHidden());
  EXPECT_TRUE(PrimeraVezAsistente == 0);
  for (int k = 0; k < 3; ++k) {
    platform::PictureBox* flecha = f->*c.flechas[k];
    platform::Label* etiqueta = f->*c.etiquetas[k];
    ASSERT_EQ(IndiceTexto, k + 1);
    EXPECT_TRUE(flecha->isHidden()) << k;
    EXPECT_EQ(texto->y(), AlturaTexto);
    EXPECT_EQ(etiqueta->caption(), TextosAsistente[c.indices[k]]);
    for (int tic = 1; tic <= 33; ++tic) {
      avanzar(100);
      ASSERT_EQ(texto->y(), AlturaTexto - 2 * std::max(0, tic - 5)) << "text " << k << " tick " << tic;
      // The arrow's visibility flips every third tick.
      ASSERT_EQ(flecha->isHidden(), (tic / 3) % 2 == 0) << "text " << k << " tick " << tic;
      ASSERT_EQ(texto->caption(), TextosAsistente[c.indices[k]]);
      ASSERT_EQ(panel->pos(), etiqueta->pos());
      ASSERT_FALSE(etiqueta->isHidden());
    }
    // The 34th tick takes it above the panel: the arrow stays, the next text begins.
    avanzar(100);
    EXPECT_FALSE(flecha->isHidden());
    EXPECT_EQ(texto->y(), AlturaTexto);
    EXPECT_EQ(ContadorTexto, 0);
  }
  ASSERT_EQ(IndiceTexto, 4);
  avanzar(100);
  EXPECT_EQ(IndiceTexto, 0);
  EXPECT_TRUE(panel->isHidden());
  EXPECT_FALSE(f->TimerMueTexFleESO->Enabled());
  EXPECT_FALSE(f->TimerMueTexFleBACHI->Enabled());
  for (int k = 0; k < 3; ++k) {
    EXPECT_FALSE((f->*c.flechas[k])->isHidden());
    EXPECT_FALSE((f->*c.etiquetas[k])->isHidden());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Caminos, TextosDeFlechas,
    ::testing::Values(
        CaminoTextos{"ESO", false, &TForm5::texto4, &TForm5::Panel1, {&TForm5::Image4, &TForm5::Image3, &TForm5::Image2},
                     {&TForm5::LabelT1, &TForm5::LabelT2, &TForm5::LabelT3}, {1, 2, 3}},
        CaminoTextos{"Bachillerato", true, &TForm5::TextoBa, &TForm5::Panel5,
                     {&TForm5::Image8, &TForm5::Image7, &TForm5::Image6},
                     {&TForm5::LabelT5, &TForm5::LabelT6, &TForm5::LabelT7}, {10, 11, 12}}), NombrePorValor());

// One arrow: where the helicopter starts, how far down it flies, the buttons it uncovers.
struct Vuelo {
  const char* nombre;
  bool bachillerato;
  platform::PictureBox* TForm5::*flecha;
  std::function<QPoint(TForm5*)> salida;
  int bajada;  // pixels per tick downwards
  std::vector<QPushButton* TForm5::*> botones;
};

void PrintTo(const Vuelo& v, std::ostream* os) { *os << v.nombre; }

std::vector<QPushButton* TForm5::*> TodosLosBotones() {
  return {&TForm5::BDejar, &TForm5::BGarantia, &TForm5::BotDiversi, &TForm5::Biti,  &TForm5::BtGM,
          &TForm5::CatTit, &TForm5::BcBachi,   &TForm5::BotProfe,   &TForm5::BotFP, &TForm5::BotFP2,
          &TForm5::BiCar,  &TForm5::BFpTitGsAsis, &TForm5::BitiB,   &TForm5::CatTitB, &TForm5::BConsejoAsis,
          &TForm5::BotProfeB};
}

class Vuelos : public Asistente, public ::testing::WithParamInterface<Vuelo> {};

TEST_P(Vuelos, ElHelicopteroVuelaVeintiseisTicsYDescubreLosBotonesDeSuFlecha) {
  const Vuelo& v = GetParam();
  abrir();
  auto* f = Form5;
  elegir(v.bachillerato);
  avanzar(500);  // the first arrow text is rising
  emit (f->*v.flecha)->clicked();
  platform::PictureBox* heli = v.bachillerato ? f->HeB : f->he;
  const QPoint salida = v.salida(f);
  EXPECT_EQ(heli->pos(), salida);
  EXPECT_FALSE(f->TimerMueTexFleESO->Enabled());
  EXPECT_FALSE(f->TimerMueTexFleBACHI->Enabled());
  for (auto* fl : v.bachillerato ? std::vector<platform::PictureBox*>{f->Image6, f->Image7, f->Image8}
                                 : std::vector<platform::PictureBox*>{f->Image2, f->Image3, f->Image4})
    EXPECT_FALSE(fl->isHidden());
  avanzar(2500);
  EXPECT_EQ(heli->pos(), salida + QPoint(100, 25 * v.bajada));
  for (auto b : TodosLosBotones()) ASSERT_TRUE((f->*b)->isHidden());
  avanzar(100);
  EXPECT_FALSE(heli->isHidden());
  EXPECT_EQ(heli->pos(), salida + QPoint(104, 26 * v.bajada));
  EXPECT_FALSE((v.bachillerato ? f->TimerVuela2 : f->TimerVuela)->Enabled());
  EXPECT_EQ(PasoVuelo, 0);
  for (auto b : TodosLosBotones()) {
    const bool esperado = std::find(v.botones.begin(), v.botones.end(), b) != v.botones.end();
    EXPECT_EQ(!(f->*b)->isHidden(), esperado) << (f->*b)->objectName().toStdString();
  }
  // The picture stays where it landed, clear of every option button of its path, and the
  // arrow's options stand right under it.
  avanzar(1000);
  EXPECT_EQ(heli->pos(), salida + QPoint(104, 26 * v.bajada));
  for (auto b : v.botones) {
    const QRect r = (f->*b)->geometry();
    EXPECT_TRUE(r.left() <= heli->geometry().center().x() && heli->geometry().center().x() <= r.right())
        << (f->*b)->objectName().toStdString();
  }
  const int arriba = (f->**std::min_element(v.botones.begin(), v.botones.end(), [f](auto a, auto b) {
                        return (f->*a)->y() < (f->*b)->y();
                      }))->y();
  EXPECT_GE(arriba, heli->geometry().bottom());
  EXPECT_LE(arriba, heli->geometry().bottom() + 40);
  for (auto b : TodosLosBotones()) {
    QPushButton* boton = f->*b;
    if (boton->parentWidget() == heli->parentWidget()) {
      EXPECT_FALSE(boton->geometry().intersects(heli->geometry())) << boton->objectName().toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flechas, Vuelos,
    ::testing::Values(
        Vuelo{"Image2", false, &TForm5::Image2, [](TForm5* f) { return QPoint(f->p4->width(), f->p4->y()); }, 0,
              {&TForm5::BGarantia, &TForm5::BDejar, &TForm5::BotDiversi}},
        Vuelo{"Image3", false, &TForm5::Image3,
              [](TForm5* f) { return QPoint(f->p4->width(), f->p4->y() + f->p4->height() / 2); }, 0,
              {&TForm5::BtGM, &TForm5::Biti, &TForm5::CatTit}},
        Vuelo{"Image4", false, &TForm5::Image4,
              [](TForm5* f) { return QPoint(f->p4->width(), f->p4->y() + f->p4->height() - 25); }, 2,
              {&TForm5::BcBachi, &TForm5::BotProfe}},
        Vuelo{"Image6", true, &TForm5::Image6, [](TForm5* f) { return QPoint(f->Pb->width(), f->Image6->y() + 10); },
              0, {&TForm5::BotFP, &TForm5::BotFP2}},
        Vuelo{"Image7", true, &TForm5::Image7, [](TForm5* f) { return QPoint(f->Pb->width(), f->Image7->y()); }, 2,
              {&TForm5::BFpTitGsAsis, &TForm5::BiCar, &TForm5::CatTitB, &TForm5::BitiB}},
        Vuelo{"Image8", true, &TForm5::Image8, [](TForm5* f) { return QPoint(f->Pb->width(), f->Image8->y()); }, 2,
              {&TForm5::BConsejoAsis, &TForm5::BotProfeB}}), NombrePorValor());

TEST_F(Asistente, LosBotonesYLasFlechasDanSusTextosYAyudas) {
  abrir();
  auto* f = Form5;
  EXPECT_EQ(f->BDejar->text(), txt[587] + " " + txt[588]);
  EXPECT_EQ(f->BotFP->text(), "de FP_GS a " + txt[46]);
  EXPECT_EQ(f->BotFP2->text(), QStringLiteral("de FP_GM a FP_GS"));
  EXPECT_EQ(f->Panel2->caption(), QStringLiteral("ESO"));
  EXPECT_EQ(f->Panel3->caption(), QStringLiteral("BACHILL."));
  EXPECT_EQ(f->Image2->toolTip(), platform::HtmlDeHint(f->BDejar->text() + "\n" + txt[263] + "\n" + txt[555]));
  EXPECT_EQ(f->Image7->toolTip(), platform::HtmlDeHint(txt[46] + "\n" + txt[47] + "\n" + txt[21] + "\n" + txt[103]));
  EXPECT_EQ(f->BitiB->toolTip(), f->Biti->toolTip());
  EXPECT_EQ(TextosAsistente[10], TextosAsistente[1]);
  EXPECT_EQ(f->LabelT7->caption(), txt[484]);
  EXPECT_FALSE(f->Image2->picture().isNull());
  EXPECT_FALSE(f->Image6->picture().isNull());
  EXPECT_EQ(f->he->picture().size(), ImagenHeli->size());
}

// One option button: the window it opens and what it prepares there.
struct Opcion {
  const char* boton;
  std::function<FormBase*()> ventana;
  std::function<void()> comprobar;  // the prepared flags and components
};

void PrintTo(const Opcion& o, std::ostream* os) { *os << o.boton; }

class Opciones : public Asistente, public ::testing::WithParamInterface<Opcion> {};

TEST_P(Opciones, CadaOpcionParaLasAnimacionesYAbreSuVentanaEnModoAsistente) {
  const Opcion& o = GetParam();
  abrir();
  auto* f = Form5;
  elegir(false);
  ModoPorTitulo = 0;
  ModoPorLugar = 1;
  DesdeAsistenteGM = 0;
  auto* b = f->findChild<QPushButton*>(QLatin1String(o.boton));
  ASSERT_NE(b, nullptr);
  b->click();
  FormBase* destino = o.ventana();
  ASSERT_NE(destino, nullptr);
  EXPECT_FALSE(destino->isHidden());
  EXPECT_TRUE(f->isHidden());
  EXPECT_EQ(ModoAsistente, 1);
  for (auto* t : {f->TimerComienzo, f->TimerMueTexFleESO, f->TimerMueTexFleBACHI, f->TimerMueTexBotBACHI,
                  f->TimerVuela, f->TimerVuela2})
    EXPECT_FALSE(t->Enabled()) << t->objectName().toStdString();
  if (o.comprobar) o.comprobar();
  // Every module comes back to the wizard while the mode is on.
  Programa().volverAInicio(destino);
  EXPECT_TRUE(destino->isHidden());
  EXPECT_FALSE(f->isHidden());
  EXPECT_TRUE(form0->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Botones, Opciones,
    ::testing::Values(
        Opcion{"BGarantia", [] { return FIniPro; },
               [] {
                 EXPECT_EQ(ModoPorTitulo, 1);
                 EXPECT_EQ(ModoPorLugar, 0);
               }},
        Opcion{"BDejar", [] { return Certifica; }, nullptr},
        Opcion{"BotProfe", [] { return profe; }, nullptr},
        Opcion{"BotProfeB", [] { return profe; }, nullptr},
        Opcion{"CatTit", [] { return FormCat; }, nullptr},
        Opcion{"CatTitB", [] { return FormCat; }, nullptr},
        // The window's activation consumes the wizard flag; the intro's timer runs.
        Opcion{"BtGM", [] { return Form3; },
               [] {
                 EXPECT_EQ(DesdeAsistenteGM, 0);
                 EXPECT_TRUE(Form3->heli->Enabled());
               }},
        Opcion{"BcBachi", [] { return Form2; }, nullptr},
        Opcion{"Biti", [] { return Form2; }, nullptr},
        Opcion{"BitiB", [] { return Form2; }, nullptr},
        Opcion{"BiCar", [] { return Form1; }, nullptr},
        Opcion{"BFpTitGsAsis", [] { return Form8; }, [] { EXPECT_FALSE(Form8->PanelFP->isHidden()); }},
        Opcion{"BConsejoAsis", [] { return FormCon; }, nullptr}), NombrePorValor());

TEST_F(Asistente, TerminarVuelveAlMenuYLosModulosVuelvenDespuesAlMenu) {
  abrir();
  auto* f = Form5;
  elegir(true);
  f->BotRetroAsis->click();
  EXPECT_EQ(ModoAsistente, 0);
  EXPECT_TRUE(f->isHidden());
  EXPECT_FALSE(form0->isHidden());
  EXPECT_FALSE(f->TimerMueTexFleBACHI->Enabled());
  // A module opened from the menu now returns to the menu.
  form0->hide();
  platform::App::instancia().mostrar(Form8);
  Programa().volverAInicio(Form8);
  EXPECT_TRUE(Form8->isHidden());
  EXPECT_FALSE(form0->isHidden());
  EXPECT_TRUE(f->isHidden());
}

TEST_F(Asistente, AlVolverConUnCaminoElegidoNoHayTextoDeInicio) {
  abrir();
  auto* f = Form5;
  elegir(false);
  avanzar(3000);
  f->Image3->clicked();
  avanzar(2600);
  ASSERT_FALSE(f->BtGM->isHidden());
  f->BtGM->click();
  f->PanelDiversifi->show();
  Programa().volverAInicio(Form3);
  EXPECT_FALSE(f->isHidden());
  EXPECT_TRUE(f->PInicio->isHidden());
  EXPECT_FALSE(f->PanelEso->isHidden());
  EXPECT_FALSE(f->BtGM->isHidden());
  EXPECT_TRUE(f->PanelDiversifi->isHidden());
  EXPECT_FALSE(f->TimerMueTexBotBACHI->Enabled());
  // The animations stay stopped.
  const QPoint antes = f->he->pos();
  avanzar(3000);
  EXPECT_EQ(f->he->pos(), antes);
  EXPECT_FALSE(f->TimerMueTexFleESO->Enabled());
}

TEST_F(Asistente, LasListasDeInformacionTomanSusLineasDeLasExplicaciones) {
  const char* lineas[] = {" 5Primera línea de diversificación", "17Pasarela uno", " 6otra cosa",
                          "17Pasarela dos con un texto tan largo que no cabe en la anchura de la lista, nada",
                          " 5Segunda"};
  NumLineasInforma = 5;
  for (int i = 1; i <= 5; ++i) LineasInforma[i] = QString::fromUtf8(lineas[i - 1]);
  abrir();
  auto* f = Form5;
  elegir(true);

  f->BotFP2->click();
  EXPECT_FALSE(f->PanelFP2->isHidden());
  EXPECT_EQ(f->PanelFP2->geometry().topLeft(), QPoint(8, 130));
  EXPECT_EQ(f->PanelFP2->height(), 240);
  ASSERT_EQ(f->ListFP2->count(), 8);
  EXPECT_EQ(f->ListFP2->itemText(2), txt[482]);
  EXPECT_EQ(f->ListFP2->itemText(3), QString());
  EXPECT_EQ(f->ListFP2->itemText(4), txt[483]);
  EXPECT_EQ(f->ListFP2->itemText(5), QStringLiteral("Pasarela uno"));
  // A line wider than the list goes on in the next row, broken at a blank.
  EXPECT_EQ(f->ListFP2->itemText(6) + ' ' + f->ListFP2->itemText(7), QString::fromUtf8(lineas[3]).mid(2, 58));
  EXPECT_LE(f->ListFP2->fontMetrics().horizontalAdvance(f->ListFP2->itemText(6)),
            f->ListFP2->width() - 2 * f->ListFP2->frameWidth() - 2);

  f->BotFP->click();
  EXPECT_EQ(f->PanelFP2->pos(), QPoint(8, 130));
  EXPECT_EQ(f->PanelFP2->height(), 190);
  ASSERT_EQ(f->ListFP2->count(), 5);
  EXPECT_EQ(f->ListFP2->itemText(0), txt[711]);
  EXPECT_EQ(f->ListFP2->itemText(4), txt[715]);
  f->BotCerrar2->click();
  EXPECT_TRUE(f->PanelFP2->isHidden());

  f->BotDiversi->click();
  EXPECT_EQ(f->PanelDiversifi->geometry(), QRect(8, 130, 280, 200));
  EXPECT_EQ(f->BotCerrar->pos(), QPoint(208, 174));
  EXPECT_EQ(f->ListBox1->geometry(), QRect(0, 0, 280, 200));
  ASSERT_EQ(f->ListBox1->count(), 2);
  EXPECT_EQ(f->ListBox1->itemText(0), QString::fromUtf8("Primera línea de diversificación"));
  EXPECT_EQ(f->ListBox1->itemText(1), QStringLiteral("Segunda"));

  // Without " 5" lines the panel shows an empty list.
  LineasInforma[1] = QStringLiteral("x");
  LineasInforma[5] = QStringLiteral("y");
  f->BotDiversi->click();
  EXPECT_EQ(f->ListBox1->count(), 0);
  EXPECT_FALSE(f->PanelDiversifi->isHidden());
  f->BotCerrar->click();
  EXPECT_TRUE(f->PanelDiversifi->isHidden());

  // More rows than the path panel has room for: the panel takes the room, the list scrolls
  // and its rows leave the scroll bar its width.
  NumLineasInforma = 40;
  for (int i = 1; i <= 40; ++i) LineasInforma[i] = QStringLiteral(" 5Una línea de la lista número %1 con más palabras").arg(i);
  f->BotDiversi->click();
  EXPECT_EQ(f->PanelDiversifi->geometry().bottom(), f->PanelEso->height() - 8 - 1);
  EXPECT_EQ(f->BotCerrar->geometry().bottom(), f->PanelDiversifi->height() - 2 - 1);
  for (int i = 0; i < f->ListBox1->count(); ++i)
    EXPECT_LE(f->ListBox1->fontMetrics().horizontalAdvance(f->ListBox1->itemText(i)), platform::AnchoDeFila(f->ListBox1));
}

// With each information list open, every option button, arrow and the path title of its
// path still takes a click at its centre.
TEST_F(Asistente, UnaListaAbiertaNoTapaNingunaOpcion) {
  abrir();
  auto* f = Form5;
  struct Caso {
    const char* lista;
    bool bachillerato;
    QPushButton* TForm5::*boton;  // opens the list
  } casos[] = {{"BotFP", true, &TForm5::BotFP}, {"BotFP2", true, &TForm5::BotFP2}, {"BotDiversi", false, &TForm5::BotDiversi}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    elegir(c.bachillerato);
    platform::Panel* camino = c.bachillerato ? f->PanelBachi : f->PanelEso;
    const std::vector<platform::PictureBox*> flechas =
        c.bachillerato ? std::vector<platform::PictureBox*>{f->Image6, f->Image7, f->Image8}
                       : std::vector<platform::PictureBox*>{f->Image2, f->Image3, f->Image4};
    platform::PictureBox* heli = c.bachillerato ? f->HeB : f->he;
    std::vector<QRect> aterrizajes;
    for (platform::PictureBox* flecha : flechas) {  // every flight: all the path's options shown
      emit flecha->clicked();
      avanzar(2700);
      aterrizajes.push_back(heli->geometry());
    }
    (f->*c.boton)->click();
    QWidget* lista = c.bachillerato ? static_cast<QWidget*>(f->PanelFP2) : f->PanelDiversifi;
    for (const QRect& a : aterrizajes) EXPECT_FALSE(lista->geometry().intersects(a)) << "a landing place";
    const std::vector<QWidget*> opciones =
        c.bachillerato ? std::vector<QWidget*>{f->BotFP, f->BotFP2, f->BFpTitGsAsis, f->BiCar, f->CatTitB, f->BitiB,
                                               f->BConsejoAsis, f->BotProfeB, f->Image6, f->Image7, f->Image8, f->Lb1}
                       : std::vector<QWidget*>{f->BGarantia, f->BDejar, f->BotDiversi, f->BtGM, f->Biti, f->CatTit,
                                               f->BcBachi, f->BotProfe, f->Image2, f->Image3, f->Image4, f->L41};
    for (QWidget* w : opciones) {
      ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
      QWidget* tocado = camino->childAt(w->geometry().center());
      while (tocado && tocado->parentWidget() != camino) tocado = tocado->parentWidget();
      EXPECT_EQ(tocado, w) << w->objectName().toStdString() << " under "
                           << (tocado ? tocado->objectName().toStdString() : std::string("nothing"));
    }
    f->BotCerrar->click();
    f->BotCerrar2->click();
  }
}

TEST_F(Asistente, CambiarDeCaminoParaElOtroYEmpiezaSusTextos) {
  abrir();
  auto* f = Form5;
  elegir(false);
  avanzar(1000);
  f->Lb1->clicked();
  EXPECT_TRUE(f->PanelEso->isHidden());
  EXPECT_FALSE(f->PanelBachi->isHidden());
  EXPECT_FALSE(f->TimerMueTexFleESO->Enabled());
  EXPECT_TRUE(f->TimerComienzo->Enabled());
  avanzar(100);
  EXPECT_TRUE(f->TimerMueTexFleBACHI->Enabled());
  EXPECT_FALSE(f->Pb->isHidden());
}

}  // namespace

// A close request on the wizard (it has no close box, but a window manager may still ask)
// finishes it as its finish button does: home without the wizard, never an invisible
// program; a later start's call to the front then finds a window on screen. In the maze
// edition home is the maze.
struct CierreAsistente {
  const char* nombre;
  bool laberinto;
};
void PrintTo(const CierreAsistente& c, std::ostream* os) { *os << c.nombre; }

class CierreDelAsistente : public PruebaDeVentanas, public ::testing::WithParamInterface<CierreAsistente> {};

TEST_P(CierreDelAsistente, VaACasaComoElBotonDeTerminar) {
  if (GetParam().laberinto) {
    PonerColeccionesLaberinto(datos);
    EdicionPrograma = Edicion::Laberinto;
  }
  crearVentanas();
  auto& app = platform::App::instancia();
  platform::FormBase* casa = GetParam().laberinto ? static_cast<platform::FormBase*>(form9) : form0;
  ASSERT_NE(casa, nullptr);
  for (FormBase* f : app.forms()) f->hide();
  ModoAsistente = 1;
  app.mostrar(Form5);
  Form5->BotEso->click();
  Form5->close();
  EXPECT_FALSE(Form5->isVisible());
  EXPECT_EQ(ModoAsistente, 0);
  EXPECT_TRUE(casa->isVisible());
  EXPECT_FALSE(Form5->TimerComienzo->Enabled());
  EXPECT_FALSE(app.terminated());

  // With nothing on screen, the call to the front shows the home.
  for (FormBase* f : app.forms()) f->hide();
  TraerAlFrente();
  EXPECT_TRUE(casa->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Asistente, CierreDelAsistente,
                         ::testing::Values(CierreAsistente{"clasica", false}, CierreAsistente{"laberinto", true}),
                         NombrePorValor());
