#pragma once
// The higher-level vocational training window: a start menu (by family, by place, exit),
// family groups, families and titles, the pages of a chosen title (requirements, jobs and
// modules, university access), the statistics buttons, and by place the region map.
//
// The unit's files: superior.cpp (components, creation, start menu, back button, exit and
// close box, slide-in), superior_titulos.cpp (families, titles and title pages on screen),
// superior_paginas.cpp (the window-free builders of the lists and pages, shared by the
// screen and the dossier), superior_lugares.cpp (the region, district and zone maps, the
// title's marks, the places lists and grid), superior_impresion.cpp (the title dossier
// and the place list printouts).

#include <QPoint>
#include <QRect>
#include <QVector>
#include <memory>
#include <QString>
#include <QStringList>

#include "data/deslizamiento.h"
#include "data/enlace.h"
#include "data/mapa_areas.h"
#include "platform/formbase.h"
#include "platform/listbox.h"
#include "platform/stringgrid.h"

class QPushButton;

namespace platform {
class GradientButton;
class ImageStrip;
class Label;
class Panel;
class PictureBox;
class Timer;
}  // namespace platform

// ---------------------------------------------------------------------------
// State of the unit
// ---------------------------------------------------------------------------

// The window works by place (region map, provinces, districts, zones, localities).
extern Byte ModoPorLugarGS;
// 1 while ListPreFam shows the family groups, 0 while it shows one group's families.
extern Byte ListaDeGrupos;
// After a group click the group (1-based); after a family click the family's row.
extern int FilaFamiliaGS;
// The clicked family row's text, trimmed.
extern QString NombreFamiliaGS;
// The places grid lists titles (by place) rather than places (by title).
extern Byte RejaConTitulos;
// The places list shows localities (not provinces).
extern Byte LugaresListados;
// The places grid lists every level, not only the higher one.
extern Byte TodaFPGS;
// Region 9 or region 13 was clicked by place: the places search filters by district or
// by zone.
extern Byte ModoComarcas, ModoZonas;
// The next places search lists the localities again (after "all levels" switched).
extern Byte RelistarLugares;
// The places section ("1".."4") and province letter of the search, those of the province
// whose localities are listed, and that province's name.
extern QChar SeccionActual, LetraProvinciaGuardada, SeccionGuardada;
extern QString NombreProvincia;
// The province's localities are named by 35 characters (the big cities' codes).
extern Byte UnaProvincia;
// The title behind each line of the places listing (print buffer lines); 0 for others.
extern Tabla<int, 1, kMaxLineasListado> TituloDeFila;

// Page modes of a title.
enum ModoPaginaGS : int { PaginaLugaresGS = 1, PaginaRequisitosGS = 2, PaginaAsignaturasGS = 3, PaginaFijaGS = 4 };

// Designed height of the page panel: every slide ends at it (rounded up to the step).
constexpr int kAltoPanelSelGS = 505;

// ---------------------------------------------------------------------------
// Window-free builders (the screen and the dossier use the same ones)
// ---------------------------------------------------------------------------

// The family rows of group g (1..NumGruposFamilias), after the back row: the group's own
// families, then for group 1 the last section and for group 6 the sections between the
// last ordinary one and the last. Rows 1.. of IndiceFilas get the family (section)
// number of the row that shows it; rows of the group's own three that stay empty get 0.
// alto: the list's height, 301 when extra sections were added, else 202.
struct FilasDeGrupoGS {
  QStringList filas;
  int alto = 202;
};
FilasDeGrupoGS FamiliasDelGrupoGS(int g);

// The titles of family (section) f, copied in order into lines 1..k of LineasTrabajo;
// k, or 0 for a family without titles or outside the sections.
int TitulosDeFamiliaGS(int f);

// Title number of row `fila` (0-based) of the titles of the family shown in row
// `filaFamilia` of the family list; 0 when that row holds no family.
int TituloDeFilaGS(int fila, int filaFamilia);

// Builds page `modo` (PaginaRequisitosGS, PaginaAsignaturasGS or PaginaFijaGS) of title
// `titulo` into lines 1..n of LineasTrabajo and returns n. Requirement lines come from
// `fuente` by line number; FilaSegundoBloque is set for the page's drawing.
int LineasPaginaTituloGS(int titulo, const tipoarray& fuente, int modo);

// Appends lines 1..n of LineasTrabajo to BufferImpresion after line LineasImpresion,
// each cut to the buffer's width; stops at the buffer's end.
void CopiarLineasImpresion(int n);

// The family whose statistics belong to a title: column 24 of its record, 5 when that is
// 0 or the title has no record.
int FamiliaEstadisticaDeTitulo(int titulo);

// The region heading of a printed places listing: "***  " + the region's name (30
// characters of its regions-file line, in capitals) + "***".
QString CabeceraRegionImpresion(int region);

// The places of title `titulo` in one region appended to BufferImpresion under the
// region's heading and an empty line; false, and nothing appended, for a region without
// them. Stops at the buffer's end.
bool AnadirLugaresRegionGS(int region, int titulo);

// The dossier's title: the title's name and the level in brackets. Line 0 of the print
// buffer holds what fits of it; the printout's header shows it whole.
QString TituloDossierGS(int titulo);

// Builds the dossier of title `titulo` in BufferImpresion (line 0 its title): the
// requirements, the jobs and modules, the fixed page, a rule, the places heading and the
// places of the title in each of `regiones`, in order. Sets LineasImpresion and the bold
// lines 1 to 4 (the four headings; an entry stays 0 when its line did not fit) and
// returns the number of region headings (lines starting "***") in the buffer. Stops at
// the buffer's end.
int ConstruirDossierGS(int titulo, const QVector<int>& regiones);
// Lines of a dossier of every region that still print at once.
constexpr int kMaxLineasDossierGS = 150;

// The title line of title t without trailing blanks; empty outside the titles.
QString NombreTituloGS(int t);

// ---------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------

class TForm8 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm8();
  void FormCreate() override;

  // Slide-in of the page panel (mode 0 hides it, mode 1 slides it in).
  void DeslizarPanel(platform::Panel* panel, int modo);
  void TimerSlideTimer(QObject* Sender);

  // Start menu, back button, background.
  void MenuFP1Click(QObject* Sender);
  void MenuFP2Click(QObject* Sender);
  void menuFP3Click(QObject* Sender);
  void BotRetrocederFPClick(QObject* Sender);
  void degradeiniMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);

  // Family groups, families, titles.
  void ListPreFamMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
  void ListPreFamDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void ListTitFPMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
  void ListTitFPDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void TimerParpadeoTimer(QObject* Sender);
  void LimpiarTitulosGS();
  void ElegirTituloGS();

  // Title menu and title pages.
  void MenuFpTit1Click(QObject* Sender);
  void MenuFpTit2Click(QObject* Sender);
  void MenuFpTit3Click(QObject* Sender);
  void MenuFpTit4Click(QObject* Sender);
  void MenuFpTit5Click(QObject* Sender);
  void MenuFpTit6Click(QObject* Sender);
  void MenuFPTitEstClick(QObject* Sender);
  void PaginaTituloGS(const tipoarray& fuente, bool imprimir, int modo);
  void ResaltarMenuFP(platform::GradientButton* boton);
  void listSelFPDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);

  // Statistics buttons.
  void ButtonEstad1Click(QObject* Sender);
  void ButtonEstad2Click(QObject* Sender);
  void ButtonEstad3Click(QObject* Sender);

  // By place: region, district and zone maps, places lists and grid, printouts.
  void TimerEstrellasTimer(QObject* Sender);
  void mapaClick(QObject* Sender);
  void mapaMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void mapacClick(QObject* Sender);
  void mapacMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void mapamClick(QObject* Sender);
  void mapamMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void ListSelLugFPClick(QObject* Sender);
  void ListSelLugFPDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void rejaDblClick(QObject* Sender);
  void rejaDrawCell(int ACol, int ARow, const QRect& Rect, platform::EstadoCelda State);
  void BotInternetCMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
  void botTodaFPMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
  void BotImprimirClick(QObject* Sender);
  void listBarcelonaClick(QObject* Sender);
  void BotCerrarClick(QObject* Sender);
  void ListImpClick(QObject* Sender);
  void BotAceptarClick(QObject* Sender);
  // The places search of one section (a province's, district's or zone's localities, or
  // the grid of their titles); with imprimir the grid's lines follow LineasImpresion.
  void ListarLugaresGS(const SeccionFP& seccion, bool imprimir, QChar letra);
  // The places of TituloGSActual in every province of a region: on the grid, or with
  // imprimir appended to BufferImpresion under the region's heading.
  void ListarLugaresRegionGS(int region, bool imprimir);

  // Height of listSelFP as designed, for the dossier preview.
  int AlturaListSelFP = 0;

  // Components, in the order of the window's design.
  platform::PictureBox* degradeini = nullptr;
  platform::PictureBox* TilArr = nullptr;
  platform::PictureBox* TilIzq = nullptr;
  platform::PictureBox* TilDer = nullptr;
  platform::Label* LabelFP0 = nullptr;
  platform::Label* LabelFP1 = nullptr;
  platform::Label* labelCentro = nullptr;
  platform::Label* labelCentro1 = nullptr;
  platform::Panel* PanelFP = nullptr;
  platform::GradientButton* MenuFP1 = nullptr;
  platform::GradientButton* MenuFP2 = nullptr;
  platform::GradientButton* MenuFP3 = nullptr;
  platform::Panel* PanelCarSel = nullptr;
  platform::Panel* PanelSelTit = nullptr;
  platform::Panel* PanelSel = nullptr;
  platform::ListBox* ListPreFam = nullptr;
  platform::ListBox* ListTitFP = nullptr;
  platform::Label* Labeltitulo = nullptr;
  platform::ListBox* listSelFP = nullptr;
  platform::StringGrid* reja = nullptr;
  QPushButton* BotRetrocederFP = nullptr;
  QPushButton* BotInternetC = nullptr;
  QPushButton* botTodaFP = nullptr;
  QPushButton* BotImprimir = nullptr;
  platform::Panel* PanelFpTit = nullptr;
  platform::GradientButton* MenuFpTit1 = nullptr;
  platform::GradientButton* MenuFpTit2 = nullptr;
  platform::GradientButton* MenuFpTit3 = nullptr;
  platform::GradientButton* MenuFpTit4 = nullptr;
  platform::GradientButton* MenuFpTit5 = nullptr;
  platform::GradientButton* MenuFpTit6 = nullptr;
  platform::GradientButton* MenuFPTitEst = nullptr;
  platform::Panel* PanelEstadistica = nullptr;
  QPushButton* ButtonEstad1 = nullptr;
  QPushButton* ButtonEstad2 = nullptr;
  QPushButton* ButtonEstad3 = nullptr;
  platform::Panel* PanelEstrellas = nullptr;
  platform::PictureBox* mapa = nullptr;
  platform::PictureBox* mapac = nullptr;
  platform::PictureBox* mapam = nullptr;
  platform::ListBox* ListSelLugFP = nullptr;
  platform::Panel* PanelMapa = nullptr;
  platform::ListBox* listBarcelona = nullptr;
  QPushButton* BotCerrar = nullptr;
  platform::Panel* PanelImp = nullptr;
  platform::Label* LabelSelCom1 = nullptr;
  platform::ListBox* ListImp = nullptr;
  platform::Label* LabelSelCom2 = nullptr;
  QPushButton* BotAceptar = nullptr;
  platform::ListBox* ListFPExpli = nullptr;
  platform::Timer* TimerParpadeo = nullptr;
  platform::Timer* TimerEstrellas = nullptr;
  platform::Timer* TimerSlide = nullptr;
  Deslizamiento deslizamiento;  // the slide-in of PanelSel on TimerSlide

 protected:
  bool FormCloseQuery() override;
  void FormClose(platform::CloseAction& Action) override;

 private:
  // The components, one builder a panel, in the order they stack.
  void crearComponentes();
  void crearFondo();             // the background, its frame strips, the titles and the centre's name
  void crearPanelMenu();         // the module's menu
  void crearPanelPaginas();      // the page panel: its title bars, lists, grid and buttons
  void crearPanelMenuTitulo();   // a title's menu
  void crearPanelEstadistica();  // the statistics buttons
  void crearPanelMapa();         // the region, district and zone maps and the places lists
  void crearPanelImpresion();    // the regions picked for a long dossier
  void crearListaExplicaciones();
  void crearComponentesSinLugar();  // the timers
  void conectar();
  void estilos();
  void mostrarGrupos();
  void vaciarReja();
  bool rejaVacia() const;
  void mapaLimpio();
  // The caption of PanelCarSel in the largest face up to 20 pixels that fits its width.
  void rotuloCarSel(const QString& texto);
  // The grid with lines from the top or from a row, sliding in.
  void llenarReja(const Listado& l, int primera, bool cortar44);
  std::unique_ptr<MapaAreas> areasMapa_, areasMapaC_, areasMapaM_;
  // The icon lists this window draws from: the main menu's family icons and the degrees
  // window's bullets; nullptr while those windows do not exist.
  platform::ImageStrip* iconosFamilias() const;
  platform::ImageStrip* iconosGrados() const;
};

extern TForm8* Form8;
