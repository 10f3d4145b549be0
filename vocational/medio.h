#pragma once
// The intermediate-level vocational training window: the choice between titles and
// places (brought in by a helicopter intro when the pupil comes from the wizard), the
// region map with the district map of Catalonia and the zone map of Madrid, the province
// and locality lists, the places grid, and the intermediate-level questionnaire, whose
// first page the window's activation prepares.
//
// The unit's files: medio.cpp (components, creation, activation, intro, ways out),
// medio_lugares.cpp (maps, province list, places search and listings), medio_titulos.cpp
// (family groups, families, titles, the chosen title on the map, the back steps),
// medio_paginas.cpp (title pages, page list and grid drawing, grid double click),
// medio_impresion.cpp (the dossier and the places-list printouts), medio_cuestionario.cpp
// (the questionnaire's three pages, its results and its printout).

#include <QPoint>
#include <QRect>
#include <memory>

#include "data/deslizamiento.h"
#include "data/enlace.h"
#include "data/mapa_areas.h"
#include "platform/formbase.h"
#include "platform/listbox.h"

class QPushButton;

namespace platform {
class GradientButton;
class Canvas;
class CheckListBox;
class ImageStrip;
class Label;
class Panel;
class PictureBox;
class StringGrid;
class Timer;
}  // namespace platform

class TForm3 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm3();
  ~TForm3() override;
  void FormCreate() override;

  // Intro and timers.
  void heliTimer(QObject* Sender);
  void pilotoTimer(QObject* Sender);
  void TimerVuelaTimer(QObject* Sender);
  void TimerSlideTimer(QObject* Sender);
  // Mode 0 hides the page panel; mode 1 shows it and slides it in from height 0.
  void DeslizarPanel(QWidget* panel, int modo);

  // Mode choice and ways out.
  void botTit2Click(QObject* Sender);
  void botLug2Click(QObject* Sender);
  void botSalirClick(QObject* Sender);
  void BotRetrocederFPClick(QObject* Sender);
  void BotSalirCuesClick(QObject* Sender);
  void listBarcelonaClick(QObject* Sender);
  void BotCerrarClick(QObject* Sender);

  // Maps, province list and print selection.
  void mapaMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void mapacMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void mapamMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void mapaClick(QObject* Sender);
  void mapacClick(QObject* Sender);
  void mapamClick(QObject* Sender);
  void ListImpClick(QObject* Sender);
  void BotAceptarClick(QObject* Sender);

  // Places search and listings.
  void ListSelLugFPClick(QObject* Sender);
  void ListSelLugFPDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void BotTodoFPClick(QObject* Sender);
  // The by-place listing of one section (the province, district or zone chosen).
  void ListarLugaresGM(const SeccionFP& seccion, bool impresion, QChar letra);
  // The by-title listing of a region for TituloGMActual.
  void ListarLugaresRegionGM(int region);

  // Family groups, families and titles.
  void ListPreFamDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void ListPreFamMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint P);
  void BotRetroFamiClick(QObject* Sender);
  void ListTitDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void ListTitMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint P);
  void TimerParpadeoTimer(QObject* Sender);
  void TimerEstrellasTimer(QObject* Sender);

  // Title pages, their drawing and the places grid.
  void BotRequisitosClick(QObject* Sender);
  void BotPuestoClick(QObject* Sender);
  void botAsigClick(QObject* Sender);
  void listSelFPDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void rejaDrawCell(int ACol, int ARow, const QRect& Rect);
  void rejaDblClick(QObject* Sender);
  void degradeMapa2MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void rejaMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);

  // The dossier of a title and the places list on show.
  void BotImprimirClick(QObject* Sender);

  // The questionnaire.
  void BitFleGMdeClick(QObject* Sender);
  void BitFleGMizClick(QObject* Sender);
  void ListGMDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void ListGMMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint P);
  void ListGMClick(QObject* Sender);
  void ListGM2KeyDown(QObject* Sender);
  void ListGM2ClickCheck(QObject* Sender);
  void ListGM2Click(QObject* Sender);
  void ListPequeClick(QObject* Sender);
  void ListPequeDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void TimerAyuTimer(QObject* Sender);
  void TimerReduceTimer(QObject* Sender);
  void BotImprimirCuesGMClick(QObject* Sender);
  // Icon of a row of the areas page.
  int IconoAreaGM(int fila);

  // Window state.
  int TicksHeli = 0;
  int FaseHeli = 1;
  int DesplazamientoHeli = 0;
  int AltoListSelFP = 0;
  Byte ModoImpresionGM = 0;
  int TituloGMActual = 0;  // the chosen intermediate-level title (by title)
  // The by-title path: the group list or a group's families, the group or family row
  // opened, the family entry of every family row, the family's name.
  Byte VistaGruposFamilias = 1;
  int FilaPreFam = 0;
  QVector<int> SeccionDeFilaGM;
  QString NombreFamiliaGM;
  // The next ListTitMouseUp opens TituloGMActual as a questionnaire result.
  Byte TituloDesdeCuestionarioGM = 0;
  // Regions offering the title on show, and the phase of their pulsing circles.
  // Page-list drawing: 1001 no headings; else the last heading row drawn (100 none yet).
  int MarcaListaFP = 1001;
  // The questionnaire's page flags and check-list flags.
  Byte AreasHechasGM = 0, ResultadosVisiblesGM = 0, TituloDeResultadoGM = 0;
  bool CasillaListGM2 = false, TeclaListGM2 = false;
  Tabla<bool, 0, 1100> MarcasGM;
  // Chosen areas (area 10 as 0), the statement of each row of page 2, the shrink step.
  QVector<int> AreasElegidasGM;
  QVector<int> ItemDeFilaGM;
  int PasoReduce = 0;

  // Components, in the order of the window's component list.
  platform::PictureBox* degradeMapa2 = nullptr;
  platform::PictureBox* TilArr = nullptr;
  platform::PictureBox* TilIzq = nullptr;
  platform::PictureBox* TilDer = nullptr;
  platform::Label* LabelFP1 = nullptr;
  platform::Label* LabelFP = nullptr;
  platform::Label* LabelFPGM1 = nullptr;
  platform::Label* LabelFPGM = nullptr;
  platform::GradientButton* botTit2 = nullptr;
  platform::GradientButton* botLug2 = nullptr;
  platform::GradientButton* botSalir = nullptr;
  platform::Panel* PanelEstrellas = nullptr;
  platform::PictureBox* mapa = nullptr;
  platform::PictureBox* mapac = nullptr;
  platform::PictureBox* mapam = nullptr;
  platform::ListBox* ListSelLugFP = nullptr;
  platform::ListBox* listBarcelona = nullptr;
  QPushButton* BotCerrar = nullptr;
  platform::Panel* PanelSelec = nullptr;
  platform::Panel* PanelCarSel = nullptr;
  platform::Panel* PanelSelTit = nullptr;
  platform::StringGrid* reja = nullptr;
  platform::ListBox* listSelFP = nullptr;
  platform::ListBox* ListPreFam = nullptr;
  platform::ListBox* ListTit = nullptr;
  platform::Label* Labeltitulo = nullptr;
  platform::Panel* PanelImp = nullptr;
  platform::Label* LabelSelCom1 = nullptr;
  platform::ListBox* ListImp = nullptr;
  platform::Label* LabelSelCom2 = nullptr;
  QPushButton* BotAceptar = nullptr;
  platform::GradientButton* botRequisitos = nullptr;
  platform::GradientButton* BotPuesto = nullptr;
  platform::GradientButton* botAsig = nullptr;
  platform::GradientButton* BotRetrocederFP = nullptr;
  platform::GradientButton* BotTodoFP = nullptr;
  platform::GradientButton* BotImprimir = nullptr;
  platform::GradientButton* BotImprimirCuesGM = nullptr;
  platform::ListBox* ListGM = nullptr;
  platform::CheckListBox* ListGM2 = nullptr;
  QPushButton* BitFleGMde = nullptr;
  QPushButton* BitFleGMiz = nullptr;
  platform::GradientButton* BotSalirCues = nullptr;
  platform::Label* LabAyuGM = nullptr;
  platform::PictureBox* HeliPeque = nullptr;
  platform::ListBox* ListPeque = nullptr;
  platform::Label* LabelPeque = nullptr;
  // The label over the maps comes after them so that it is drawn over them.
  platform::Panel* PanelMapa = nullptr;

  platform::Timer* heli = nullptr;
  platform::Timer* piloto = nullptr;
  platform::Timer* TimerAyu = nullptr;
  platform::Timer* TimerParpadeo = nullptr;
  platform::Timer* TimerReduce = nullptr;
  platform::Timer* TimerVuela = nullptr;
  platform::Timer* TimerEstrellas = nullptr;
  platform::Timer* TimerSlide = nullptr;
  Deslizamiento deslizamiento;  // the slide-in of PanelSelec on TimerSlide

 protected:
  void FormActivate() override;
  bool FormCloseQuery() override;
  void FormClose(platform::CloseAction& Action) override;

 private:
  // The components, one builder a panel, in the order they stack.
  void crearComponentes();
  void crearFondo();          // the background, its frame strips and the titles
  void crearMenu();           // the three buttons of the module's menu
  void crearPanelMapa();      // the region, district and zone maps and the places lists
  void crearPanelPaginas();   // the page panel: its title bars, grid and lists
  void crearPanelImpresion(); // the regions picked for a long dossier
  void crearBotonesPagina();  // the page buttons and the print buttons
  void crearCuestionario();   // the questionnaire, its help banner and the small results list
  void crearComponentesSinLugar();  // the timers and the maps' hit areas
  void conectar();
  void estilos();
  void vaciarReja();
  void mostrarListado(const Listado& l, bool desdeArriba);
  void mostrarPagina(int marca, const QString& cabecera, const QStringList& lineas);
  // A line of the dossier: first column and second column at the next print line.
  bool lineaDossier(const QString& texto, const QString& columna2 = QString());
  void paginaImpresa(PaginaGM pagina, int negrita, const QString& cabecera);
  void abrirResultado(int titulo);
  // Drops a region choice for the dossier left unfinished, with the print flags.
  void abandonarSeleccionImpresion();
  void rellenarAreas();
  platform::ImageStrip* iconosFamilias() const;
  platform::ImageStrip* iconosGrados() const;
  // A title row: filled, its bullet, its text 20 pixels in.
  void filaDeTitulo(platform::ListBox* lista, int fila, const QRect& r) const;

  std::unique_ptr<MapaAreas> areasMapa_, areasMapaC_, areasMapaM_;
};

extern TForm3* Form3;
