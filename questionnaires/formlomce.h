#pragma once
// The animated diagram of the education system: the stages drawn as gradient blocks, ten
// steps walked with two arrows (each step explains itself in the list on the left and
// makes the parts it introduces blink, then stay), forty arrow buttons on the diagram and
// the calendar button that open the information panel, and the way back to the
// itineraries window.

#include <QRect>
#include <QStringList>
#include <array>

#include "data/deslizamiento.h"
#include "platform/formbase.h"
#include "platform/listbox.h"

class QPushButton;

namespace platform {
class Label;
class Panel;
class PictureBox;
class Shape;
class StringGrid;
class Timer;
struct EstadoCelda;
}  // namespace platform

// Where the text of an item with the bullet starts in the explanation lists.
constexpr int kSangriaVineta = 20;

class TFlomce : public platform::FormBase {
  Q_OBJECT
 public:
  TFlomce();
  void FormCreate() override;

  // Steps.
  void MostrarExplicacion(int clave);
  void ExplicacionPaso(int paso);
  void BitFleDeClick(QObject* Sender);
  void BitFleIzClick(QObject* Sender);
  void BitRetroClick(QObject* Sender);
  void TimerParTimer(QObject* Sender);
  void TimerfleTimer(QObject* Sender);
  void PaintBoxPaint(QObject* Sender);
  void ListExplicaDrawItem(platform::ListBox* lista, int Index, const QRect& Rect, platform::EstadoItem State);

  // Information panel.
  void BitFleESO1Click(QObject* Sender);
  void BitImplantaClick(QObject* Sender);
  void BotCerrarClick(QObject* Sender);
  void TimerSlideTimer(QObject* Sender);
  void gridDrawCell(int ACol, int ARow, const QRect& Rect, platform::EstadoCelda State);
  void MostrarInformaLista(int clave);
  void MostrarMateriasLista(int primera, int segunda);

  static constexpr int kFlechas = 40;
  static constexpr int kUltimoPaso = 9;

  // State of the walk.
  int PasoLomce = 0;
  int UltimoPasoLomce = kUltimoPaso;
  int TicsParpadeoPaso = 0;
  int TicsFlecha = 0;
  // Fixed texts of informa_l.
  QString PistasBotones[kFlechas + 1];
  QString TextoContinuar;
  QString TituloMaterias;

  // Components outside the diagram.
  platform::PictureBox* degradeIti = nullptr;
  platform::Label* LabelLOMCE = nullptr;
  platform::Label* LabelLOMCE2 = nullptr;
  platform::Label* LabelFle = nullptr;
  QPushButton* BitFleIz = nullptr;
  QPushButton* BitFleDe = nullptr;
  QPushButton* BitRetro = nullptr;
  platform::ListBox* ListExplica = nullptr;
  platform::Timer* TimerPar = nullptr;
  platform::Timer* Timerfle = nullptr;
  platform::Timer* TimerSlide = nullptr;
  Deslizamiento deslizamiento;  // the slide-in of PanelEx on TimerSlide

  // The diagram.
  platform::Panel* Paneliti = nullptr;
  std::array<platform::PictureBox*, 17> PaintBox{};  // PaintBox[1..16]
  std::array<platform::Shape*, 10> Shape{};          // Shape[1..9]
  platform::PictureBox* ImageMuro1 = nullptr;
  platform::PictureBox* ImageMuro2 = nullptr;
  platform::Label* LabelEva1 = nullptr;
  platform::Label* LabelEva2 = nullptr;
  platform::Label* LabelMej1 = nullptr;
  platform::Label* LabelMej2 = nullptr;
  platform::Label* LabelFPB1 = nullptr;
  platform::Label* LabelFPB2 = nullptr;
  platform::Label* LabelFPGM = nullptr;
  platform::Label* LabelFPGS = nullptr;
  std::array<platform::Label*, 7> LabelIti{};   // LabelIti[1..6]
  std::array<platform::Label*, 6> LabelBach{};  // LabelBach[1..5]
  platform::Label* Label5 = nullptr;
  platform::Label* Label6 = nullptr;
  platform::Label* Label7 = nullptr;
  platform::Label* Label25 = nullptr;
  platform::Label* Label26 = nullptr;
  platform::Label* Label8 = nullptr;
  platform::Label* Label9 = nullptr;
  platform::Label* Label10 = nullptr;
  platform::Label* Label29 = nullptr;
  platform::Label* Label30 = nullptr;

  // The forty arrow buttons in their order (Flecha[1..40]), each also by its name.
  std::array<QPushButton*, kFlechas + 1> Flecha{};
  QPushButton *BitESO1 = nullptr, *BitESO2 = nullptr, *BitESO3 = nullptr, *BitESO4 = nullptr;
  QPushButton *BitMej1 = nullptr, *BitMej2 = nullptr;
  QPushButton *BitBas1 = nullptr, *BitBas2 = nullptr, *BitBas3 = nullptr, *BitBas4 = nullptr, *BitBas5 = nullptr;
  QPushButton *BitFleESO1 = nullptr, *BitFleESO2 = nullptr, *BitFleDejar = nullptr;
  QPushButton *BitGM1 = nullptr, *BitGM2 = nullptr, *BitFleFP = nullptr, *BitFleGM = nullptr;
  QPushButton *BitEva1 = nullptr, *BitEva2 = nullptr, *BitFleSel = nullptr;
  QPushButton *BitSal1 = nullptr, *BitCie1 = nullptr, *BitSoc1 = nullptr, *BitArt1 = nullptr, *BitIng1 = nullptr,
              *BitHu1 = nullptr;
  QPushButton *BitArt2 = nullptr, *BitHu2 = nullptr, *BitSoc2 = nullptr, *BitIng2 = nullptr, *BitSal2 = nullptr,
              *BitCie2 = nullptr;
  QPushButton* BitGS = nullptr;
  QPushButton *BitArt3 = nullptr, *BitHu3 = nullptr, *BitSoc3 = nullptr, *BitIng3 = nullptr, *BitSal3 = nullptr,
              *BitCie3 = nullptr;
  QPushButton* BitImplanta = nullptr;
  platform::Panel* PanelEx = nullptr;
  platform::ListBox* ListBit = nullptr;
  platform::StringGrid* grid = nullptr;
  QPushButton* BotCerrar = nullptr;

  // The parts that blink on step 1..8, and those of them that stay visible.
  QList<QWidget*> partesQueParpadean(int paso) const;
  QList<QWidget*> partesQueQuedan(int paso) const;

 protected:
  void FormActivate() override;
  void FormClose(platform::CloseAction& Action) override;

 private:
  // The components, one builder a panel, in the order they stack.
  void crearComponentes();
  void crearColumnaIzquierda();  // the background, the titles, the arrows and the explanation list
  void crearComponentesSinLugar();  // the timers
  void crearDiagrama();  // the diagram panel: its blocks, walls and captions
  void crearFlechas();   // the diagram's arrow buttons and the calendar button
  void crearPanelEx();   // the explanation panel over the diagram: its list and calendar
  void conectar();
  void estilos();
  void volverAItinerarios();
  void llenarLista(platform::ListBox* lista, const QStringList& lineas);
  void acabarParpadeo();
  // The step whose parts TimerPar is blinking (0 when none).
  int pasoParpadeando_ = 0;
};

extern TFlomce* Flomce;
