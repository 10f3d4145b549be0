#pragma once
// The main picture menu: the home window of the program and its main form. A corridor
// with doors, a guide that walks in and greets the pupil, a door animation that leads
// to each module, the sign for leaving school, the settings panel and the panel of
// specialisation courses.
//
// The unit's files: principal.cpp (components, creation, the guide, the doors, quitting),
// principal_ajustes.cpp (the settings panel), principal_cursos.cpp (the courses panel).

#include <QImage>
#include <QRect>
#include <QString>

#include "data/enlace_cursos.h"
#include "platform/formbase.h"
#include "platform/tabla.h"

class QPushButton;
class QRadioButton;

namespace platform {
class GradientButton;
class ImageStrip;
class Label;
class Panel;
class PictureBox;
class ShadowLabel;
class StringGrid;
class Timer;
struct EstadoCelda;
}  // namespace platform

// State of the menu.
extern int PasoPuerta;     // door frames 0..4, then the zoom amount 5, 15, .. 105
extern int FotogramaMenu;  // frame of the walking guide and of the door frames
extern int PuertaX, PuertaY;
extern int AlturaFigura;   // the guide's top at the last door frame
extern int AltoParte, AnchoParte;

class Tform0 : public platform::FormBase {
  Q_OBJECT
 public:
  Tform0();
  ~Tform0() override;
  void FormCreate() override;

  // Handlers.
  void pilotoTimer(QObject* Sender);
  void TimerTextoTimer(QObject* Sender);
  void TimerPuertaTimer(QObject* Sender);
  void TimerZoomTimer(QObject* Sender);
  void TimerAyudaTimer(QObject* Sender);
  void LabelCarrerasClick(QObject* Sender);
  void LabelCatClick(QObject* Sender);
  void LabelFpSClick(QObject* Sender);
  void LabelItiClick(QObject* Sender);
  void LabelFPMClick(QObject* Sender);
  void LabelFPipClick(QObject* Sender);
  void LabelProfeClick(QObject* Sender);
  void LabelCuesBClick(QObject* Sender);
  void LabelCuesEClick(QObject* Sender);
  void LabelAsistenteClick(QObject* Sender);
  void LabelDejarClick(QObject* Sender);
  void ImageDejarMouseUp(QObject* Sender);
  void BotRetroceClick(QObject* Sender);
  void mosaicoMouseMove(QObject* Sender);
  void ImageTodoMouseMove(QObject* Sender);
  void EtiquetaMouseMove(QObject* Sender);  // the thirteen labels of the highlight family
  void LabelConfigClick(QObject* Sender);
  void ButtonRetroConfClick(QObject* Sender);
  void ButtonGrabarClick(QObject* Sender);
  void siClick(QObject* Sender);   // si and no (maze edition)
  void casClick(QObject* Sender);  // the four language buttons (maze edition)
  void LabelCurEspClick(QObject* Sender);
  void ButDondeClick(QObject* Sender);
  void rejaDrawCell(int ACol, int ARow, const QRect& Rect, platform::EstadoCelda State);
  void reja2DrawCell(int ACol, int ARow, const QRect& Rect, platform::EstadoCelda State);
  void rejaMouseUp(QPoint pos);
  void reja2MouseUp(QPoint pos);
  void rejaMouseMove(QPoint pos);
  void reja2MouseMove(QPoint pos);
  void ButtonRetroEspeClick(QObject* Sender);

  // Starts the door animation of a door label; PuertaElegida is set before.
  void AbrirPuerta(platform::Label* etiqueta);

  // The last zoom rectangle drawn (left, top, right, bottom as the drawing got them)
  // and how many zoom steps have been drawn since the window was created.
  QRect ultimoZoom() const { return ultimoZoom_; }
  int pasosZoom() const { return pasosZoom_; }

  // Components.
  platform::PictureBox* mosaico = nullptr;
  platform::PictureBox* ImageTodo = nullptr;
  platform::Label* LabelCarreras = nullptr;
  platform::Label* LabelCat = nullptr;
  platform::Label* LabelFpS = nullptr;
  platform::Label* LabelIti = nullptr;
  platform::Label* LabelFPM = nullptr;
  platform::Label* LabelFPip = nullptr;
  platform::Label* LabelProfe = nullptr;
  platform::Label* LabelCuesB = nullptr;
  platform::Label* LabelCuesE = nullptr;
  platform::Label* LabelAsistente = nullptr;
  platform::Label* LabelConfig = nullptr;
  platform::Label* LabelCurEsp = nullptr;
  platform::Label* LabelDejar = nullptr;
  platform::PictureBox* ImageDejar = nullptr;
  platform::PictureBox* anda = nullptr;
  platform::PictureBox* Bocadillo1 = nullptr;
  platform::Label* LabelBocadillo1 = nullptr;
  platform::Label* labelBocadillo2 = nullptr;
  platform::Label* LabelCentro = nullptr;
  platform::Label* LabelCentro1 = nullptr;
  platform::GradientButton* BotRetroce = nullptr;
  platform::Panel* PanelAyuda = nullptr;
  platform::PictureBox* chica = nullptr;
  platform::Label* LabelAyu1 = nullptr;
  platform::Label* LabelAyu2 = nullptr;
  platform::Label* LabelAyu3 = nullptr;
  platform::Label* LabelAyu4 = nullptr;
  platform::Label* LabelAyu5 = nullptr;
  platform::ImageStrip* ImageList1 = nullptr;
  platform::ImageStrip* ImageListPuerta = nullptr;
  platform::Timer* piloto = nullptr;
  platform::Timer* TimerTexto = nullptr;
  platform::Timer* TimerPuerta = nullptr;
  platform::Timer* TimerZoom = nullptr;
  platform::Timer* TimerAyuda = nullptr;
  // Settings panel: PanelConfig in the classic edition, panelConfigu in the maze edition
  // (the other stays null), with the components of that edition's panel.
  platform::Panel* PanelConfig = nullptr;
  platform::Panel* panelConfigu = nullptr;
  platform::Panel* panelAjustes() const { return panelConfigu ? panelConfigu : PanelConfig; }
  platform::Panel* PanelCofiIdioma = nullptr;
  platform::Label* Label11 = nullptr;
  platform::Label* LabelIdiomaSel = nullptr;
  QRadioButton* cas = nullptr;
  QRadioButton* cat = nullptr;
  QRadioButton* gal = nullptr;
  QRadioButton* eus = nullptr;
  QPushButton* ButtonGrabar = nullptr;
  QPushButton* ButtonRetroConf = nullptr;
  platform::Label* Label12 = nullptr;
  // The maze edition's animated-start option, shown when both picture collections exist.
  platform::Panel* PanelCofigu2 = nullptr;
  platform::Label* LabelAnimacion = nullptr;
  QRadioButton* si = nullptr;
  QRadioButton* no = nullptr;
  platform::Label* LabelSINO = nullptr;
  // Specialisation courses panel.
  platform::Panel* PanelEspeG = nullptr;
  platform::PictureBox* degradeini = nullptr;
  platform::PictureBox* TilArr = nullptr;
  platform::PictureBox* TilIzq = nullptr;
  platform::PictureBox* TilDer = nullptr;
  platform::Panel* Panelsel = nullptr;
  platform::StringGrid* reja = nullptr;
  platform::StringGrid* reja2 = nullptr;
  QPushButton* ButtonRetroEspe = nullptr;
  platform::ShadowLabel* RxLabelEspe = nullptr;
  platform::ShadowLabel* RxLabelAno = nullptr;
  platform::ImageStrip* ImageListIconos = nullptr;

 protected:
  void FormShow() override;
  bool FormCloseQuery() override;
  bool FormKeyDown(int key, Qt::KeyboardModifiers mods) override;

 private:
  // The components, one builder a panel, in the order they stack.
  void crearComponentes();
  void crearPuertas();         // the background tiling and the doors with their captions
  void crearFiguraYRotulos();  // the walking figure, its speech bubble, the centre's name, the back button
  void crearPanelAyuda();      // the help panel beside the back button
  void crearComponentesSinLugar();  // the figure's and door's strips, the timers
  void crearPanelAjustes();    // the language, and in the maze edition the animated start beside it
  void crearPanelCursos();     // the specialisation courses
  void crearLienzoZoom();      // the zoom towards a door, over everything
  void conectar();
  void abrirModulo(int puerta);
  void dibujarCelda(platform::StringGrid* rejilla, const platform::Tabla<int, 1, kMaxCursos>& familias,
                    int numFilas, int ACol, int ARow, const QRect& Rect, platform::EstadoCelda State);
  void abrirEnlace(platform::StringGrid* rejilla, const TablaCursos& cursos, int numFilas, QPoint pos);
  platform::Label* etiquetaDePuerta(int puerta) const;
  // The help panel steps aside while the settings panel is open (the panel's edge would
  // cut its figure) and comes back when it closes.
  bool ajustesAbiertos() const;
  void devolverAyuda();
  bool mostrada_ = false;
  bool ayudaApartada_ = false;
  platform::PictureBox* lienzoZoom_ = nullptr;  // the zoom is drawn over the corridor here
  QRect ultimoZoom_;
  int pasosZoom_ = 0;
};

extern Tform0* form0;
