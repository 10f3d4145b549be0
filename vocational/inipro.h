#pragma once
// The initial and basic vocational training window. By title: one of nine family groups,
// a family of the group, a title of the family (with a preview under the pointer), the
// title's requirements, subjects and jobs pages, and the places that teach it in a region
// clicked on the map, whose regions offering the title carry blinking star marks. By
// place: a region, a province, a locality, and the basic titles taught in the province's
// places. Both roads print. The back button steps back one screen state per press.
//
// The unit's files: inipro.cpp (components, creation, states, back step, close request,
// slide-in), inipro_titulos.cpp (groups, families, titles, title pages), inipro_lugares.cpp
// (region map, star marks, places), inipro_impresion.cpp (the printout).

#include <QPoint>
#include <QRect>
#include <memory>

#include "data/deslizamiento.h"
#include "data/enlace.h"
#include "data/enlace_basica.h"
#include "data/marco.h"
#include "data/mapa_areas.h"
#include "platform/formbase.h"
#include "platform/listbox.h"
#include "platform/stringgrid.h"

namespace platform {
class GradientButton;
class ImageStrip;
class Label;
class Panel;
class PictureBox;
class Timer;
}  // namespace platform

class TFIniPro : public platform::FormBase {
  Q_OBJECT
 public:
  TFIniPro();
  ~TFIniPro() override;
  void FormCreate() override;

  // Groups, families, titles and title pages.
  void ListSelFpDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void ListSelFpMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void ListSelFpMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint P);
  void ListPreFamDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void ListPreFamMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint P);
  void ListTitFPDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void ListTitFPMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void ListTitFPMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint P);
  void ListselDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void TimerParpadeoTimer(QObject* Sender);
  void BotRequisitosClick(QObject* Sender);
  void botAsigClick(QObject* Sender);
  void BotTraClick(QObject* Sender);

  // Map and places.
  void mapaMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void mapaClick(QObject* Sender);
  void BotLugClick(QObject* Sender);
  void ListSelLugFPClick(QObject* Sender);
  void ListSelLugFPDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void rejaDrawCell(int ACol, int ARow, const QRect& Rect, platform::EstadoCelda State);
  void TimerEstrellasTimer(QObject* Sender);
  void MarcarRegionesTitulo();

  // Printout.
  void BotImprimirClick(QObject* Sender);

  // Back step, slide-in, background.
  void BotRetrocederFPClick(QObject* Sender);
  // Mode 0 hides the panel; mode 1 shows it and slides it in from height 0.
  void DeslizarPanel(QWidget* panel, int modo);
  void TimerSlideTimer(QObject* Sender);
  void degradeMapa2MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);

  // Window state.
  int FilaSobreGrupo = 0;   // group row under the pointer (1-based; 0 none)
  int FilaSobreTitulo = 0;  // title row under the pointer
  Tabla<int, 1, 3> FamiliasMostradas;  // family numbers behind the rows of ListPreFam
  int FamiliaElegida = 0;              // row 1..3 of ListPreFam clicked last
  int TituloBasicaActual = 0;          // fpba line of the chosen title
  Byte RegionElegidaBasica = 0;        // a region was clicked since the title was chosen
  Byte ModoImpresionBasica = 0;        // the page handlers build the printout
  QString ProvinciaActual;             // the province of a region with one province
  // Place mode: localities listed (1) or provinces (0); the province chosen (its section
  // and letter), whether it is a big city's, the locality chosen and the province's name.
  Byte LugaresListados = 0;
  Byte UnaProvincia = 0;
  QChar SeccionActual, SeccionGuardada, LetraProvinciaGuardada;
  int LugarElegido = 0;
  int PrimerCodigo = 0;
  QString NombreProvincia;
  // Star marks: the regions marked for the chosen title and the two phase counters.

  // Components, in the order of the window's component list.
  platform::PictureBox* degradeMapa2 = nullptr;
  platform::PictureBox* TilArr = nullptr;
  platform::PictureBox* TilIzq = nullptr;
  platform::PictureBox* TilDer = nullptr;
  Marco marco;  // makes and paints the four pictures above
  platform::Label* LabelFPIp1 = nullptr;
  platform::Label* LabelAno = nullptr;
  platform::Panel* PanelSelTit0 = nullptr;
  platform::ListBox* ListSelFp = nullptr;
  platform::GradientButton* BotLug = nullptr;
  platform::GradientButton* BotRetrocederFP = nullptr;
  platform::PictureBox* mapa = nullptr;
  platform::Panel* PanelMapa = nullptr;
  platform::ListBox* ListSelLugFP = nullptr;
  platform::Panel* PanelCarSel = nullptr;
  platform::Panel* PanelSelTit = nullptr;
  platform::Panel* PanelSel = nullptr;
  platform::ListBox* ListPreFam = nullptr;
  platform::ListBox* ListTitFP = nullptr;
  platform::ListBox* ListFPExpli = nullptr;
  platform::Label* Labeltitulo = nullptr;
  platform::ListBox* Listsel = nullptr;
  platform::StringGrid* reja = nullptr;
  platform::GradientButton* BotRequisitos = nullptr;
  platform::GradientButton* BotAsig = nullptr;
  platform::GradientButton* BotTra = nullptr;
  platform::GradientButton* BotImprimir = nullptr;
  platform::Timer* TimerParpadeo = nullptr;
  platform::Timer* TimerEstrellas = nullptr;
  platform::Timer* TimerSlide = nullptr;
  Deslizamiento deslizamiento;  // the slide-in of PanelSel on TimerSlide

 protected:
  bool FormCloseQuery() override;

 private:
  void crearComponentes();
  void conectar();
  void estilos();
  // The grid with one row of empty cells, or with none.
  void rejaVacia();
  void rejaSinFilas();
  // The map picture drawn again (which wipes the marks) and the marks stopped.
  void limpiarMapa();
  // Everything of the place mode hidden, the group list's heading back: the state the
  // window is left in when the place mode goes home.
  void dejarModoLugar();
  // The page lines of a title page on screen, or appended to the printout.
  void mostrarPagina(int cabecera, const QStringList& lineas, bool arriba);
  void imprimirBloque(int cabecera, const QStringList& lineas);
  // The places listing of the chosen province (place mode).
  void ListarLugaresBasicaVentana(const SeccionFP& s, QChar letra);
  // The grid filled with a listing, its first column cut to `ancho` characters (-1: whole),
  // `primeraFila` at the top; the page panel slides in again.
  void llenarReja(const Listado& l, int primeraFila, int ancho);
  platform::ImageStrip* iconosGrupos() const;
  platform::ImageStrip* iconosTitulos() const;

  std::unique_ptr<MapaAreas> areasMapa_;
};

extern TFIniPro* FIniPro;
