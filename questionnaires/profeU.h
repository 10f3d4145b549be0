#pragma once
// The professions questionnaire: the long sentences asked one by one with yes and no,
// their review keeping one to three, up to four rounds of short sentences with at most
// two picks each, the final review of the picked ones, and the results: the two best
// activities, the professions of the sentence picked last with the studies that lead to
// each (shown as the pointer moves over the lists), and their printout.
//
// The unit's files: profeU.cpp (components, creation, long sentences, navigation, exit),
// profeU_rondas.cpp (rounds and final review), profeU_resultados.cpp (results, hover
// lists, printout). The tables and rules are in data/enlace_profesiones.h.

#include <QPoint>
#include <QRect>

#include "data/enlace.h"
#include "data/enlace_profesiones.h"
#include "platform/formbase.h"
#include "platform/listbox.h"

class QFrame;
class QPushButton;
class QTextEdit;

namespace platform {
class ImageStrip;
class Label;
class Panel;
class PictureBox;
class Timer;
}  // namespace platform

class Tprofe : public platform::FormBase {
  Q_OBJECT
 public:
  Tprofe();
  void FormCreate() override;

  // Starts the questionnaire at its introduction; the openers call it before showing
  // the window.
  void BotCuestioClick(QObject* Sender);

  // Long sentences.
  void SiguienteFrase(bool respuesta);
  void botSiClick(QObject* Sender);
  void BotNoClick(QObject* Sender);
  void TimerFraseTimer(QObject* Sender);
  void ListCuesDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  static int IconoFrase(int fila);

  // Navigation and exit.
  void BotFraSigClick(QObject* Sender);
  void BotFraRetClick(QObject* Sender);
  void BotAcabarClick(QObject* Sender);

  // Rounds.
  void ProfesionesPorFrases();
  void SiguienteRonda();
  void MostrarRonda();
  void ListSelClick(QObject* Sender);
  void TimerAyu0Timer(QObject* Sender);

  // Results.
  void PuntuarActividades();
  void EstudiosDeProfesion(int d);
  void ProfesionesDeActividad(int d);
  void ListResulProfMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void ListResulActMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void ListResulProfMouseUp(QObject* Sender);
  void ListResulActMouseUp(QObject* Sender);
  void PanelResulMouseMove(QObject* Sender);
  void ListTitMouseDown(QObject* Sender);
  void degradeMapa2MouseMove(QObject* Sender);
  void TimerAyuTimer(QObject* Sender);
  void BotImpClick(QObject* Sender);

  // State of the questionnaire.
  int FraseActual = -2;
  int RondaActual = 0;
  int NumRondas = 1;
  bool ModoRepaso = false;
  bool SalidaDesdeEstudios = false;
  int AltoPanelFrase = 217, TopPanelFrase = 224;
  // Rounds: the chosen long sentences' rows, the collected sentences, their rounds and
  // the picked positions of each round ([r, 0] the count), the final review.
  QList<int> LargasElegidas;
  QVector<int> FrasesRondas;
  RepartoRondas Reparto;
  Tabla<Tabla<int, 0, kMaxPosicionesRonda>, 1, kMaxRondas + 1> ElegidasRonda;
  QVector<int> FrasesRepaso;
  // Results: the ranked activities, the professions listed, the hover state.
  QVector<int> ActividadesOrdenadas;
  QVector<int> ProfesionesMostradas;
  bool DetalleVisible = false;
  int UltimaFilaProf = 1, UltimaFilaAct = 1;
  int AltoFilaProf = 16, AltoFilaAct = 18;
  int ContadorAyu = 0;

  // Components, in the order of the window's design.
  platform::PictureBox* degradeMapa2 = nullptr;
  platform::PictureBox* TilArr = nullptr;
  platform::PictureBox* TilIzq = nullptr;
  platform::PictureBox* TilDer = nullptr;
  platform::ListBox* ListCues = nullptr;
  platform::Panel* PanelFrase = nullptr;
  platform::Label* LabelFrase0 = nullptr;
  platform::Label* LabelFrase = nullptr;
  platform::PictureBox* ImageIcono = nullptr;
  QPushButton* BotSi = nullptr;
  QPushButton* BotNo = nullptr;
  QPushButton* BotFraRet = nullptr;
  QPushButton* BotFraSig = nullptr;
  QPushButton* BotAcabar = nullptr;
  QPushButton* BotImp = nullptr;
  platform::Panel* PanelSelTit0 = nullptr;
  platform::Label* LabelTit0 = nullptr;
  platform::ListBox* ListSel = nullptr;
  platform::Panel* PanelResul = nullptr;
  platform::Label* LabelTitulo = nullptr;
  QFrame* Bevel1 = nullptr;
  QFrame* Bevel2 = nullptr;
  QFrame* Bevel3 = nullptr;
  platform::Label* LabelTit1 = nullptr;
  platform::Label* Labeltit2 = nullptr;
  platform::Label* LabelTit3 = nullptr;
  platform::ListBox* ListResulProf = nullptr;
  QTextEdit* ListTit = nullptr;
  platform::Label* LabelActi = nullptr;
  platform::ListBox* ListResulAct = nullptr;
  platform::ListBox* ListResProf = nullptr;
  platform::Label* LabelTitExpli = nullptr;
  platform::Timer* TimerFrase = nullptr;
  platform::Timer* TimerAyu = nullptr;
  platform::Timer* TimerAyu0 = nullptr;
  // The family icons of the rows (the main menu's list).
  platform::ImageStrip* ImageListIconos = nullptr;

 protected:
  bool FormCloseQuery() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The components, one builder a panel, in the order they stack.
  void crearComponentes();
  void crearFondo();            // the background and its frame strips
  void crearCuestionario();     // the list of statements
  void crearPanelFrase();       // one statement at a time, with its yes and no
  void crearBotones();          // the statement arrows, finish and print
  void crearPanelSeleccion();   // a round's short statements under its title bar
  void crearPanelResultados();  // the results: professions, studies and activities
  void crearComponentesSinLugar();  // the timers and the icon strip
  void conectar();
  void estilos();
  void plegarPanelFrase();
  int filasElegidas() const;
  QList<int> filasSeleccionadas(const platform::ListBox* l) const;
  void llenarListSel(const QVector<int>& frases);
  void pasarPorLista(platform::ListBox* lista, QWidget* panel, int alto, int& ultima, void (Tprofe::*detalle)(int),
                     QPoint pos);
  void ocultarPaneles();
  bool salir();
};

extern Tprofe* profe;
