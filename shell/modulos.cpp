#include "shell/modulos.h"

#include <QPushButton>

#include "data/enlace.h"
#include "data/programa.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/services.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/timer.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "shell/arranque.h"
#include "shell/asistente.h"
#include "shell/aviso.h"
#include "shell/bienvenidaU.h"
#include "shell/principal.h"
#include "vcl_edition/animacion.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

namespace {

void mostrar(platform::FormBase* f) { platform::App::instancia().mostrar(f); }

// A module entered before every window is built (a timer of the menu or the maze, or a
// test) builds the rest first.
void construidas() { CrearVentanasPendientes(); }

// A component a module opens with; a window still without it is left as it is.
void ver(QWidget* componente, bool visible) {
  if (componente) componente->setVisible(visible);
}

}  // namespace

void EntrarEnGrados(Origen) {
  construidas();
  if (Form1) Form1->botinformacionClick(Form1);
  mostrar(Form1);
}

void EntrarEnCatalogo(Origen) {
  construidas(); mostrar(FormCat); }

void EntrarEnSuperior(Origen desde) {
  construidas();
  if (Form8) {
    if (desde == Origen::Menu) ver(Form8->LabelFP1, true);
    ver(Form8->PanelFP, true);
  }
  mostrar(Form8);
}

void EntrarEnItinerarios(Origen desde) {
  construidas();
  if (Form2 && desde == Origen::Menu) {
    ver(Form2->BotLOMCE, true);
    ver(Form2->botCuestio, false);
  }
  mostrar(Form2);
  if (Form2 && desde == Origen::Asistente) Form2->BotItinerariosClick(Form2);
}

void EntrarEnCuestionarioItinerarios(Origen desde) {
  construidas();
  if (desde == Origen::Asistente) DesdeAsistenteBachillerato = 1;
  if (Form2) {
    ver(Form2->botCuestio, true);
    if (desde == Origen::Menu) {
      ver(Form2->BotLOMCE, false);
      QWidget* fondo = Form2->degradeIti;
      if (fondo && fondo->parentWidget()) fondo->setGeometry(fondo->parentWidget()->rect());
    }
  }
  mostrar(Form2);
}

void EntrarEnMedio(Origen desde) {
  construidas();
  const bool conVuelo = desde == Origen::Asistente;
  if (conVuelo) ModoCuestionarioGM = 0;  // the wizard opens the intro, not the questionnaire
  DesdeAsistenteGM = conVuelo ? 1 : 0;
  if (Form3 && Form3->heli) Form3->heli->setEnabled(conVuelo);
  mostrar(Form3);
}

void EntrarEnIniPro(Origen desde) {
  construidas();
  ModoPorTitulo = 1;
  ModoPorLugar = 0;
  if (desde == Origen::Menu) PasoAyuda = 0;
  if (FIniPro) {
    ver(FIniPro->ListSelFp, true);
    ver(FIniPro->BotLug, true);
    ver(FIniPro->BotRetrocederFP, true);
  }
  mostrar(FIniPro);
}

// The questionnaire starts afresh at its introduction.
void EntrarEnProfesiones(Origen) {
  construidas();
  profe->BotCuestioClick(nullptr);
  mostrar(profe);
}

void EntrarEnConsejo(Origen) {
  construidas(); mostrar(FormCon); }

void EntrarEnCertificados(Origen desde) {
  construidas();
  if (desde == Origen::Menu) PasoAyuda = 0;
  mostrar(Certifica);
}

void EntrarEnAsistente(Origen) {
  construidas();
  ModoAsistente = 1;
  mostrar(Form5);
}

Entrada EntradaDePuerta(int puerta) {
  switch (puerta) {
    case 1: return EntrarEnGrados;
    case 2: return EntrarEnCatalogo;
    case 3: return EntrarEnSuperior;
    case 4: return EntrarEnItinerarios;
    case 5: return EntrarEnMedio;
    case 6: return EntrarEnIniPro;
    case 7: return EntrarEnProfesiones;
    case 8: return EntrarEnConsejo;
    case 9: return EntrarEnCuestionarioItinerarios;
    case 11: return EntrarEnAsistente;
    default: return nullptr;
  }
}

void ReglaVueltaAInicio(platform::FormBase* modulo) {
  if (modulo) modulo->hide();
  if (ModoAsistente && Form5) {
    mostrar(Form5);
    Form5->bringToFront();
  } else if (IndicadorVuelta && form9) {
    // The maze edition's home while the maze is in use.
    mostrar(form9);
    form9->bringToFront();
  } else {
    mostrar(form0);
  }
}

namespace {

// The main menu even in wizard mode; the maze while it is the home.
void IrAlMenu(platform::FormBase* modulo) {
  if (modulo) modulo->hide();
  platform::FormBase* menu = IndicadorVuelta && form9 ? static_cast<platform::FormBase*>(form9) : form0;
  if (menu && menu != modulo) mostrar(menu);
}

// The shared dialog is one of the windows the start-up builds once the menu is on screen:
// a question asked before then builds them first.
TForm4* Dialogo() {
  CrearVentanasPendientes();
  return Form4;
}

class EntornoDelPrograma final : public Entorno {
 public:
  void volverAInicio(platform::FormBase* modulo) override { ReglaVueltaAInicio(modulo); }
  void irAlMenu(platform::FormBase* modulo) override { IrAlMenu(modulo); }
  bool confirmarSalida() override {
    // Without the dialog (start-up failed before it) nobody can say yes.
    if (!Dialogo() || Form4->preguntaSalir() != platform::mrYes) return false;
    ErrorArranque = 1;
    LiberarRecursos();
    platform::App::instancia().terminate();
    return true;
  }
  int preguntaSiNo(const QString& pregunta, const QString& segundaLinea) override {
    return Dialogo() ? Form4->preguntaSiNo(pregunta, segundaLinea) : int(platform::mrNo);
  }
  bool pedirNombreAlumno(bool siempre) override {
    if (!siempre && !NombreAlumno.isEmpty()) return true;
    return Dialogo() && Form4->pedirNombreAlumno(siempre);
  }
  bool pedirNombreConsejo() override { return Dialogo() && Form4->pedirNombreConsejo(); }
  platform::ImageStrip* iconosFamilias() override { return form0 ? form0->ImageListIconos : nullptr; }
  platform::ImageStrip* figuraAyuda() override { return form0 ? form0->ImageList1 : nullptr; }
  platform::ImageStrip* iconosGrados() override { return Form1 ? Form1->ImageList1 : nullptr; }
  platform::FormBase* ventana(Ventana v) override {
    switch (v) {
      case Ventana::Itinerarios: return Form2;
      case Ventana::GradoMedio: return Form3;
    }
    return nullptr;
  }
};

}  // namespace

void InstalarEntornoDelPrograma() {
  static EntornoDelPrograma entorno;
  InstalarEntorno(&entorno);
}

void MostrarMenuPrincipal() {
  construidas();  // the maze may lead to the menu before it is built
  mostrar(form0);
}

// The maze closes the splash for good when it first shows: the splash's window and its
// cover are let go before the maze paints, so the screen buffer they held is not kept
// beside the maze's.
void CerrarPortada() {
  if (!Bienvenida) return;
  Bienvenida->close();
  delete Bienvenida;
  Bienvenida = nullptr;
  // The splash's cover is let go: the block stays allocated, empty until its next use.
  if (ImagenPortada.reservado()) ImagenPortada.reservar();
}
