#pragma once
// The itineraries window: its menu (the ESO itineraries questionnaire, complete or short,
// the intermediate-level questionnaire, the education-system diagram), the question grid
// answered by click or Enter, the help bubble, the results list with its group details,
// and printing and saving the results.
//
// The unit's files: itinerarios.cpp (components, creation, menu, answering, help, closing),
// itinerarios_resultados_ventana.cpp (results list, group details, printing, saving),
// itinerarios_puntuacion.cpp and itinerarios_resultados.cpp (scoring, group details and
// the results file, without the window; header itinerarios_puntuacion.h).

#include <QPoint>
#include <QRect>

#include "platform/formbase.h"
#include "platform/listbox.h"
#include "questionnaires/itinerarios_puntuacion.h"

class QPushButton;

namespace platform {
class GradientButton;
class ImageStrip;
class Label;
class Panel;
class PictureBox;
class StringGrid;
class Timer;
}  // namespace platform

// Bottom of the rounded frame around the results' verdict, in the results list.
constexpr int kBaseMarcoVeredicto = 150;

class TForm2 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm2();
  void FormCreate() override;

  // Window layout, captions and the questionnaire files.
  void CargarCuestionarios();

  // Menu.
  void botCuestioClick(QObject* Sender);
  void BotCuestio1Click(QObject* Sender);
  void BotCuestio2Click(QObject* Sender);
  void BotCuestio3Click(QObject* Sender);
  void BotLOMCEClick(QObject* Sender);
  void BitAcabarLogseClick(QObject* Sender);
  void degradeItiMouseMove(QObject* Sender);
  // Called by the wizard right after it shows the window; does nothing.
  void BotItinerariosClick(QObject* Sender);

  // Questionnaire.
  void GcuestioClick(QObject* Sender);
  void GcuestioKeyPress(QObject* Sender, char& Key);
  void acabarCuesClick(QObject* Sender);
  void BotContinuarClick(QObject* Sender);
  void BotResCuesClick(QObject* Sender);
  void PrepararCuestionario();
  void CierraCuestionario();
  void SiguienteRespuesta(int fila, int escala);
  void EtiquetasRespuestas(int escala);

  // Help bubble.
  void PreparaAyuda(int tema);
  void MuestraAyuda(int tema);
  void TimerAyudaTimer(QObject* Sender);

  // Results.
  void ListresCuesDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void ListresCuesMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void ListresCuesClick(QObject* Sender);
  void ListCarClick(QObject* Sender);
  void BotCerrarMouseUp(QObject* Sender);
  void BotImpTitMouseUp(QObject* Sender);
  void ImpResulClick(QObject* Sender);
  void grabarClick(QObject* Sender);

  // The answer labels and star marks of the scale prepared last.
  QString EtiquetasRespuesta[6];
  QString MarcasRespuesta[6];

  // Components, in the order of the window's design.
  platform::PictureBox* TilArr = nullptr;
  platform::PictureBox* TilIzq = nullptr;
  platform::PictureBox* TilDer = nullptr;
  platform::Panel* PanelItiner = nullptr;
  platform::PictureBox* degradeIti = nullptr;
  platform::Label* LabelAno = nullptr;
  platform::Label* LabelNom = nullptr;
  platform::Panel* payuda = nullptr;
  platform::Label* LabelAyu1 = nullptr;
  platform::Label* LabelAyu2 = nullptr;
  platform::Label* LabelAyu3 = nullptr;
  platform::Label* LabelAyu4 = nullptr;
  platform::Label* LabelAyu5 = nullptr;
  platform::Label* LabelAyu6 = nullptr;
  platform::Label* LabelAyu7 = nullptr;
  platform::Label* LabelAyu8 = nullptr;
  platform::PictureBox* chica = nullptr;
  platform::Panel* PanelMenu = nullptr;
  platform::GradientButton* botCuestio = nullptr;
  platform::GradientButton* BotLOMCE = nullptr;
  platform::GradientButton* BitAcabarLogse = nullptr;
  platform::Panel* PanelMenu2 = nullptr;
  platform::GradientButton* BotCuestio1 = nullptr;
  platform::GradientButton* BotCuestio2 = nullptr;
  platform::GradientButton* BotCuestio3 = nullptr;
  platform::Panel* PanelCuestio = nullptr;
  platform::StringGrid* Gcuestio = nullptr;
  QPushButton* BotResCues = nullptr;
  QPushButton* AcabarCues = nullptr;
  QPushButton* ImpResul = nullptr;
  QPushButton* grabar = nullptr;
  QPushButton* BotContinuar = nullptr;
  platform::ListBox* ListresCues = nullptr;
  platform::Panel* LabelAviso = nullptr;
  platform::Panel* PanelCar = nullptr;
  platform::ListBox* ListCar = nullptr;
  QPushButton* BotCerrar = nullptr;
  QPushButton* BotImpTit = nullptr;
  platform::Timer* TimerAyuda = nullptr;
  // The itinerary-group icons and the frames of the help girl.
  platform::ImageStrip* ImageListIconos = nullptr;
  platform::ImageStrip* ImageList1 = nullptr;

 protected:
  bool FormCloseQuery() override;
  void FormClose(platform::CloseAction& Action) override;
  bool FormKeyDown(int key, Qt::KeyboardModifiers mods) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void crearComponentes();
  void conectar();
  void estilos();
  void empezarCuestionario(bool corto);
  void responder(bool conEstrellas);
  void filaActual(int fila);
  void cargarPreguntas(int desde, int hasta);
  void dejarMenu();
  void colocarNombreCentro(bool conAyuda);
  // The centre name's designed font size (by its length).
  int puntosNombre = 14;
  // Questions 1..preguntasCargadas have their rows in the grid.
  int preguntasCargadas = 0;
};

extern TForm2* Form2;
