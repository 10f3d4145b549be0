#pragma once
// The degree-advice questionnaire: two check lists (qualities and interests) scored
// against the twelve itinerary groups, the ranked grid of each test and of their mean, a
// group's degrees and higher-level titles, the help bubble, and the report printed or
// saved from the mean.
//
// The unit's files: formconsejo.cpp (components, creation, showing, menu, answering, help,
// closing) and formconsejo_resultados.cpp (scoring on request, the grid, the mean, a
// group's list, the report). The scoring and the report lines live in data/enlace_consejo.h.

#include <QPoint>
#include <QRect>

#include "data/enlace.h"
#include "data/enlace_consejo.h"
#include "platform/formbase.h"

class QPushButton;

namespace platform {
class CheckListBox;
class GradientButton;
class ImageStrip;
class Label;
class ListBox;
class Panel;
class PictureBox;
class StringGrid;
class Timer;
struct EstadoCelda;
}  // namespace platform

class TFormCon : public platform::FormBase {
  Q_OBJECT
 public:
  TFormCon();
  void FormCreate() override;

  // Menu.
  void MenucuaClick(QObject* Sender);
  void MenuGusClick(QObject* Sender);
  void MenuMediaClick(QObject* Sender);
  void MenuRetroConClick(QObject* Sender);

  // Answering.
  void ListCuaClick(QObject* Sender);
  void ListCuaClickCheck(QObject* Sender);
  void ListCuaKeyDown(QObject* Sender);
  void ListintClick(QObject* Sender);
  void ListintClickCheck(QObject* Sender);
  void ListintKeyDown(QObject* Sender);

  // Results, the mean, a group's list, the report.
  void VerResulClick(QObject* Sender);
  void revisaClick(QObject* Sender);
  void acabarCuaClick(QObject* Sender);
  void ImpResulClick(QObject* Sender);
  void grabarClick(QObject* Sender);
  void ListResulDrawCell(int ACol, int ARow, const QRect& Rect);
  void ListResulMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void ListResulClick(QObject* Sender);
  void ListCarrerasClick(QObject* Sender);
  void BotCerrarClick(QObject* Sender);
  void PanelListConMouseMove(QObject* Sender);
  void degradeconMouseMove(QObject* Sender);

  // Help bubble.
  void MuestraAyudaConsejo(int tema);
  void PreparaAyudaConsejo(int tema);
  void TimerAyudaTimer(QObject* Sender);
  static void MarcarBotonVisitado(platform::GradientButton* boton);

  // Window state.
  Byte CualidadesIniciadas = 0, InteresesIniciados = 0;
  Byte ModoCualidades = 0, ModoIntereses = 0;
  Byte ClicEnCasilla = 0, ClicDeTecla = 0;
  Byte ModoGrabarConsejo = 0, InformeCancelado = 0;

  // Components, in the order of the window's design.
  platform::PictureBox* TilArr = nullptr;
  platform::PictureBox* TilIzqC = nullptr;
  platform::PictureBox* TilDerC = nullptr;
  platform::PictureBox* degradecon = nullptr;
  platform::Panel* PanelMenuCon = nullptr;
  platform::GradientButton* Menucua = nullptr;
  platform::GradientButton* MenuGus = nullptr;
  platform::GradientButton* MenuMedia = nullptr;
  platform::GradientButton* MenuRetroCon = nullptr;
  platform::Panel* PanelListCon = nullptr;
  platform::CheckListBox* ListCua = nullptr;
  platform::CheckListBox* Listint = nullptr;
  platform::Panel* PanelResCon = nullptr;
  platform::StringGrid* ListResul = nullptr;
  platform::ListBox* ListCarreras = nullptr;
  // The maze edition's panel that holds the group's list over the grid, and its close
  // button; nullptr in the classic program, where the list stands in the work panel.
  platform::Panel* PanelResul = nullptr;
  QPushButton* BotCerrar = nullptr;
  QPushButton* VerResul = nullptr;
  QPushButton* ImpResul = nullptr;
  QPushButton* grabar = nullptr;
  QPushButton* revisa = nullptr;
  QPushButton* acabarCua = nullptr;
  platform::Panel* LabelAviso = nullptr;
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
  platform::Label* labelCentro1 = nullptr;
  platform::Label* labelCentro = nullptr;
  platform::Timer* TimerAyuda = nullptr;
  // The itinerary-group icons and the frames of the help girl.
  platform::ImageStrip* ImageListIconos = nullptr;
  platform::ImageStrip* ImageList1 = nullptr;

 protected:
  void FormShow() override;
  bool FormCloseQuery() override;
  void FormClose(platform::CloseAction& Action) override;
  bool FormKeyDown(int key, Qt::KeyboardModifiers mods) override;

 private:
  // The components, one builder a panel, in the order they stack.
  void crearComponentes();
  void crearFondo();         // the background and its frame strips
  void crearPanelMenu();     // the questionnaire's menu
  void crearPanelListas();   // the work panel: the questionnaires, the results, their buttons
  void crearPanelAyuda();    // the help panel with the figure
  void crearNombreCentro();  // the centre's name and its shadow
  void crearComponentesSinLugar();  // the help timer and the picture strips
  void conectar();
  void estilos();
  void abrirLista(bool cualidades);
  void clicEnLista(platform::CheckListBox* lista);
  void mostrarGrid(const QString& titulo, const LineasNotaConsejo& lineas);
  // What shows or hides a group's list: its panel in the maze edition, else the list.
  QWidget* cajaCarreras() const;
  void InformeConsejo(Byte& cancelado);
  // The report's parts as they were built last.
  QStringList resumen_, grupos_;
};

extern TFormCon* FormCon;
