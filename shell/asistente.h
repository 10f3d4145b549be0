#pragma once
// The guidance wizard: the second home of the program. The pupil says whether they are
// in ESO or in Bachillerato; the chosen path shows three arrows whose texts rise in
// beside them; a click on an arrow flies the helicopter to the right, where that
// arrow's option buttons appear, and each option opens a module window. Two options
// open short information lists inside the wizard; the finish button goes back to the
// main menu.

#include <QString>

#include "data/enlace.h"
#include "shell/modulos.h"
#include "platform/formbase.h"
#include "platform/tabla.h"

class QPushButton;

namespace platform {
class Label;
class ListBox;
class Panel;
class PictureBox;
class Timer;
}  // namespace platform

// State of the wizard.
extern int OpcionAsistente;       // arrow last clicked: 2, 3, 4 (ESO), 6, 7, 8 (Bachillerato); 9: start text
extern platform::Tabla<QString, 1, 20> TextosAsistente;  // rebuilt at every activation
extern int IndiceTexto;           // running text: 1..3 arrow text, 6 start text, 0 idle
extern int ContadorTexto;         // ticks of the text now moving
extern int PasoTexto;             // pixels a text rises per tick (2)
extern int AlturaTexto, AlturaInicio;  // Top from which an arrow text / the start text begins
extern int PosicionPanelTexto;    // the yellow text panel's Left at creation
extern Byte PrimeraVezAsistente;  // 1 until a path is chosen
extern Byte ComienzoESO, ComienzoBachillerato;  // a path was just chosen
extern int PasoVuelo;             // ticks of the current flight
extern int VueloX, VueloY;        // pixels per tick to the right and downwards

constexpr TColor ColorPanelAsistente = 0x00C0D9F1;
constexpr TColor ColorRotuloAsistente = 0x009DFFFF;

class TForm5 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm5();
  void FormCreate() override;

  // Handlers.
  void L41Click(QObject* Sender);
  void TiledBitmap2Click(QObject* Sender);
  void Lb1Click(QObject* Sender);
  void TiledBitmap1Click(QObject* Sender);
  void Image2Click(QObject* Sender);
  void Image3Click(QObject* Sender);
  void Image4Click(QObject* Sender);
  void Image6Click(QObject* Sender);
  void Image7Click(QObject* Sender);
  void Image8Click(QObject* Sender);
  void TimerComienzoTimer(QObject* Sender);
  void TimerMueTexFleESOTimer(QObject* Sender);
  void TimerMueTexFleBACHITimer(QObject* Sender);
  void TimerMueTexBotBACHITimer(QObject* Sender);
  void TimerVuelaTimer(QObject* Sender);
  void TimerVuela2Timer(QObject* Sender);
  void BGarantiaClick(QObject* Sender);
  void BDejarClick(QObject* Sender);
  void BotProfeClick(QObject* Sender);
  void CatTitClick(QObject* Sender);
  void BtGMClick(QObject* Sender);
  void BcBachiClick(QObject* Sender);
  void BitiClick(QObject* Sender);
  void BiCarClick(QObject* Sender);
  void BFpTitGsAsisClick(QObject* Sender);
  void BConsejoAsisClick(QObject* Sender);
  void BotDiversiClick(QObject* Sender);
  void BotFPClick(QObject* Sender);
  void BotFP2Click(QObject* Sender);
  void BotCerrarClick(QObject* Sender);
  void BotCerrar2Click(QObject* Sender);
  void BotRetroAsisClick(QObject* Sender);

  // Own routines.
  void PararAnimacionesAsistente();
  void MostrarFlechasESO();
  void MostrarFlechasBachillerato();
  void MostrarOpcionesAsistente();
  void MoverTexto(platform::Label* label, platform::PictureBox* arrow, int n);
  void MoverTextoInicio(platform::Label* label);

  // Components, in the form's order.
  platform::PictureBox* Fondo = nullptr;
  platform::Panel* PInicio = nullptr;
  platform::PictureBox* TiledBitmap8 = nullptr;
  platform::Panel* Panel9 = nullptr;
  platform::Label* Textoinicio = nullptr;
  platform::Panel* Panel2 = nullptr;
  platform::Panel* Panel3 = nullptr;
  platform::Panel* PanelEso = nullptr;
  platform::Label* L41 = nullptr;
  platform::Panel* p4 = nullptr;
  platform::PictureBox* TiledBitmap2 = nullptr;
  platform::Label* LabelT1 = nullptr;
  platform::Label* LabelT2 = nullptr;
  platform::Label* LabelT3 = nullptr;
  platform::Label* LabelCentro = nullptr;
  platform::Panel* Panel1 = nullptr;
  platform::Label* texto4 = nullptr;
  platform::PictureBox* Image2 = nullptr;
  platform::PictureBox* Image3 = nullptr;
  platform::PictureBox* Image4 = nullptr;
  platform::PictureBox* he = nullptr;
  QPushButton* BDejar = nullptr;
  QPushButton* BGarantia = nullptr;
  QPushButton* BotDiversi = nullptr;
  QPushButton* Biti = nullptr;
  QPushButton* BtGM = nullptr;
  QPushButton* CatTit = nullptr;
  QPushButton* BcBachi = nullptr;
  QPushButton* BotProfe = nullptr;
  platform::Panel* PanelDiversifi = nullptr;
  platform::ListBox* ListBox1 = nullptr;
  QPushButton* BotCerrar = nullptr;
  platform::Panel* PanelBachi = nullptr;
  platform::Label* Lb1 = nullptr;
  platform::Panel* Pb = nullptr;
  platform::PictureBox* TiledBitmap1 = nullptr;
  platform::Label* LabelT7 = nullptr;
  platform::Label* LabelT6 = nullptr;
  platform::Label* LabelT5 = nullptr;
  platform::Label* LabelCentroB = nullptr;
  platform::Panel* Panel5 = nullptr;
  platform::Label* TextoBa = nullptr;
  platform::PictureBox* Image6 = nullptr;
  platform::PictureBox* Image7 = nullptr;
  platform::PictureBox* Image8 = nullptr;
  platform::PictureBox* HeB = nullptr;
  QPushButton* BotFP = nullptr;
  QPushButton* BotFP2 = nullptr;
  QPushButton* BiCar = nullptr;
  QPushButton* BFpTitGsAsis = nullptr;
  QPushButton* BitiB = nullptr;
  QPushButton* CatTitB = nullptr;
  QPushButton* BConsejoAsis = nullptr;
  QPushButton* BotProfeB = nullptr;
  platform::Panel* PanelFP2 = nullptr;
  platform::ListBox* ListFP2 = nullptr;
  QPushButton* BotCerrar2 = nullptr;
  QPushButton* BotRetroAsis = nullptr;
  QPushButton* BotEso = nullptr;
  QPushButton* BotBachi = nullptr;
  platform::Timer* TimerComienzo = nullptr;
  platform::Timer* TimerMueTexFleESO = nullptr;
  platform::Timer* TimerMueTexFleBACHI = nullptr;
  platform::Timer* TimerMueTexBotBACHI = nullptr;
  platform::Timer* TimerVuela = nullptr;
  platform::Timer* TimerVuela2 = nullptr;

 protected:
  void FormActivate() override;
  // A close request (the window manager's, Alt+F4) leaves as the finish button does.
  void FormClose(platform::CloseAction& Action) override;

 private:
  // The components, one builder a panel, in the order they stack, then the design values
  // they share.
  void crearComponentes();
  void crearFondo();
  void crearPanelInicio();  // the start panel: the ESO and Bachillerato choices
  void crearPanelEso();     // the ESO path: its arrow texts, helicopter, options and list
  void crearPanelBachi();   // the Bachillerato path, laid out as the ESO one
  void crearBotones();      // the back button and the two path buttons under the panels
  void crearComponentesSinLugar();  // the timers
  void valoresDeDiseno();   // by class and by component: bevels, wrapping, cursors, arrows, what starts hidden
  void conectar();
  // An option: stops the animations, hides the wizard and enters the module.
  void abrirOpcion(Entrada entrar);
  // Fills a list with LineasLista[1..n], each line broken at its blanks into rows as wide
  // as the list (less a vertical scroll bar when the rows pass altoMaximo); returns the
  // height the rows take.
  static int llenarLista(platform::ListBox* lista, int n, int altoMaximo);
  // Shows PanelFP2 with LineasLista[1..n], at least at its designed height.
  void mostrarListaFP(int altoDisenado, int n);
};

extern TForm5* Form5;
