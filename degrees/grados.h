#pragma once
// The degrees window: the module menu, the degree finder (branch lists, grouped grid and
// four trees), the page area on the right, and, at its creation, the loading of most of
// the program's data (degrees, vocational titles, families, activities, professions,
// regions, universities, places, questionnaires) through the loaders of
// data/enlace_grados.h.
//
// The unit's files: grados.cpp (components, creation, loading, close), grados_menu.cpp
// (module menu, finder lists and trees, slide-in, back and exit), grados_iconos.cpp
// (the pictures of the window's image lists), grados_paginas.cpp (the pages of one
// degree: universities, requirements, profile, double degrees, and the way to the
// cut-off marks window), grados_comunidad.cpp (a click in the region list),
// grados_dobles.cpp (double degrees, masters, sports and other studies, information
// buttons), grados_busqueda.cpp (the title search), grados_dossier.cpp (the dossier and
// the printouts), grados_mapa.cpp (the universities by region and the region map),
// grados_artes.cpp (the arts studies), grados_animacion.cpp (the degree-structure
// animation).

#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <QVector>

#include "data/deslizamiento.h"
#include "data/enlace.h"
#include "data/enlace_artes.h"
#include "platform/formbase.h"
#include "platform/gradientbutton.h"
#include "platform/listbox.h"
#include "platform/richmemo.h"
#include "platform/stringgrid.h"
#include "platform/treeview.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform {
class Canvas;
class ImageStrip;
class Label;
class Panel;
class PictureBox;
class Shape;
class Timer;
}  // namespace platform

// A gradient button with a drop-down arrow at its right: a click on the arrow strip
// sends arrowClicked instead of clicked.
class BotonDesplegable : public platform::GradientButton {
  Q_OBJECT
 public:
  explicit BotonDesplegable(QWidget* parent = nullptr);
  static constexpr int kAnchoFlecha = 18;

 signals:
  void arrowClicked();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// One node of a degree tree, in creation order (a node's children follow it).
struct NodoArbolGrados {
  QString texto;
  int nivel = 0;    // 0 top level, 1 child
  int icono = 1;    // index in ImageList1
  int carrera = 0;  // degree number; 0 for a group, activity or itinerary node
};

// A list row's or grid cell's text from x to the row's right edge: a text wider than that is
// drawn in a smaller letter (down to six tenths of the size) so that it ends inside the row
// instead of running to its edge and under the list's scroll bar.
void TextoEnFila(platform::Canvas& c, const QRect& fila, int x, const QString& texto);

// The name of degree `carrera` as shown; line 0 of the names is the caption shown when no
// degree is chosen. Empty outside the loaded degrees.
QString NombreCarrera(int carrera);

class TForm1 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm1();
  void FormCreate() override;

  // Captions and the language-folder tables (CargarTablasIdiomaGrados).
  void CargarDatosIdioma();

  // Entry of the window from the main menu's door and the wizard, before it is shown.
  void botinformacionClick(QObject* Sender);

  // Module menu.
  void BotMenuInfoButtonClick(QObject* Sender);
  void BotMenuArtesButtonClick(QObject* Sender);
  void BotMenuGradosClick(QObject* Sender);
  void BotMenuRetroClick(QObject* Sender);
  void VolverMenuGrados();

  // Degree finder.
  void ListramasClick(QObject* Sender);
  void ListramasDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void listgradosMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
  void listgradosMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void listgradosDrawCell(int ACol, int ARow, const QRect& Rect, platform::EstadoCelda State);
  void ComboAgruChange(QObject* Sender);
  void TreeClick(QObject* Sender);
  // Opens the selected node's degree: the last step of a click, and in the maze edition
  // the double click as well.
  void TreeDblClick(QObject* Sender);
  void TreeCustomDrawItem(platform::Nodo* Node, platform::EstadoNodo State, platform::Canvas& lienzo);
  void ButtonRetroNClick(QObject* Sender);
  void ArbolPorGrupos();
  void ArbolPorActividades();
  void ArbolPorItinerarios();
  void ArbolAlfabetico();

  // General back button of the window.
  void BotRetrocederClick(QObject* Sender);
  // The pages of CarreraActual (HayCarreraPendiente: CarreraPendiente first).
  void BotUniClick(QObject* Sender);
  // Also the requirements lines for the titles catalogue: with DesdeCatalogo set it leaves
  // them in LineasTrabajo[1..NumLineasCatalogo], shows nothing and clears the flag. With
  // ModoImpresion set it records in SiguenImpresion the lines that go on the line before.
  void BotReqClick(QObject* Sender);
  // The dossier's lines (LineasTrabajo's numbers) that continue the paragraph of the line
  // before them, for the column printout.
  QSet<int> SiguenImpresion;
  void BotSalClick(QObject* Sender);
  void BotDoblesCarMouseUp(QObject* Sender);
  void GridNotasDrawCell(int ACol, int ARow, const QRect& Rect, platform::EstadoCelda State);
  void GridNotasDblClick(QObject* Sender);
  void ListSelDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  // The cut-off marks and weighting window, over this one.
  void BotCorteMouseUp(QObject* Sender);
  void BotPondeMouseUp(QObject* Sender);

  // Slide-in of the page panel.
  void TimerSlideTimer(QObject* Sender);

  // The degree dossier or the arts listing on the printer, the page list's links, the
  // printout of the list beside the map (grados_dossier.cpp).
  void BotImprimirNClick(QObject* Sender);
  void ListSelDblClick(QObject* Sender);
  void ListSelMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void BotImprimirClick(QObject* Sender);
  // The universities by region and the region map (grados_mapa.cpp).
  void BotMenuUniClick(QObject* Sender);
  void PanelinicioMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void mapaMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void mapaClick(QObject* Sender);
  void BotIntUniMouseUp(QObject* Sender);
  // The region list and the module menu's other entries (grados_comunidad.cpp,
  // grados_dobles.cpp) and the title search (grados_busqueda.cpp).
  void ListComunidadClick(QObject* Sender);
  void ListComunidadDrawItem(int Index, const QRect& Rect, platform::EstadoItem State);
  void BotMenuDoblesClick(QObject* Sender);
  void BotMasterClick(QObject* Sender);
  void LabelMaster2MouseUp(QObject* Sender);
  void BotMenuDeporClick(QObject* Sender);
  // The subject block of the other study CarreraActual: shown in ListSel (flag 0) or
  // printed (flag 1).
  void ImprimirLista(int imprimir);
  void botinfo2Click(QObject* Sender);
  void botinfo3Click(QObject* Sender);
  void ButEstadisticasClick(QObject* Sender);
  void BotMenuUniMouseMove(QObject* Sender);
  void PanelMenu2MouseMove(QObject* Sender);
  void degradeIniMouseMove(QObject* Sender);
  void EditBusTitKeyDown(QObject* Sender, int Key);
  void BitBusTitClick(QObject* Sender);

  // Design tops of the page panels, saved at creation.
  int TopPanelSel = 0, TopPanelSelTit = 0, TopPanelCarSel = 0;
  // The grid row whose hint was last installed.
  int UltimaFilaPista = -1;

  // Components, in creation order.
  platform::Panel* Panelinicio = nullptr;
  platform::PictureBox* degradeini = nullptr;
  platform::PictureBox* TilArr = nullptr;
  platform::PictureBox* TilIzq = nullptr;
  platform::PictureBox* TilDer = nullptr;
  platform::Label* labelCentro1 = nullptr;
  platform::Label* labelCentro = nullptr;

  platform::Panel* PanelMenu = nullptr;
  platform::GradientButton* BotMenuGrados = nullptr;
  platform::GradientButton* BotMenuUni = nullptr;
  platform::GradientButton* BotMenuDobles = nullptr;
  BotonDesplegable* BotMenuInfo = nullptr;
  BotonDesplegable* BotMenuArtes = nullptr;
  platform::GradientButton* BotMenuDepor = nullptr;
  platform::GradientButton* BotMenuRetro = nullptr;
  platform::Panel* PanelMenu2 = nullptr;
  platform::GradientButton* BotMaster = nullptr;
  platform::GradientButton* botinfo1 = nullptr;
  platform::GradientButton* ButEstadisticas = nullptr;
  platform::GradientButton* botinfo2 = nullptr;
  platform::GradientButton* botinfo3 = nullptr;
  platform::Panel* PanelMenu4 = nullptr;
  platform::GradientButton* BotArtesPlas = nullptr;
  platform::GradientButton* BotMusica = nullptr;
  platform::GradientButton* BotDanza = nullptr;
  platform::GradientButton* BotDramatico = nullptr;

  platform::Panel* PanelEstrellas = nullptr;
  platform::PictureBox* mapa = nullptr;
  platform::Panel* PanelMapa = nullptr;
  platform::ListBox* ListComunidad = nullptr;
  QPushButton* BotRetroceder = nullptr;
  QPushButton* BotImprimir = nullptr;

  platform::Panel* PanelTree = nullptr;
  QComboBox* ComboAgru = nullptr;
  platform::GradientButton* ButtonRetroN = nullptr;
  platform::ListBox* Listramas = nullptr;
  platform::StringGrid* listgrados = nullptr;
  platform::TreeView* Tree = nullptr;
  platform::Label* LabelBusTit = nullptr;
  platform::Label* LabelBusTit2 = nullptr;
  QLineEdit* EditBusTit = nullptr;
  QPushButton* BitBusTit = nullptr;

  platform::Panel* PanelSelTit = nullptr;
  platform::Panel* PanelCarSel = nullptr;
  platform::Panel* PanelSel = nullptr;
  platform::GradientButton* BotUni = nullptr;
  platform::GradientButton* BotReq = nullptr;
  platform::GradientButton* BotSal = nullptr;
  platform::GradientButton* BotDoblesCar = nullptr;
  platform::GradientButton* BotPonde = nullptr;
  platform::GradientButton* BotCorte = nullptr;
  platform::GradientButton* BotImprimirN = nullptr;
  platform::GradientButton* BotArtesTit = nullptr;
  platform::GradientButton* BotArtesEsp = nullptr;
  platform::GradientButton* BotArtesLug = nullptr;
  platform::ListBox* ListSel = nullptr;
  platform::ListBox* listSel2 = nullptr;
  platform::StringGrid* GridNotas = nullptr;
  platform::RichMemo* RichSalidas = nullptr;
  platform::Label* LabelMaster = nullptr;
  platform::Label* LabelMaster2 = nullptr;
  QPushButton* BotIntUni = nullptr;

  platform::Panel* PanelGradosT = nullptr;
  platform::Panel* PanelGrado = nullptr;
  platform::Label* LabelG4 = nullptr;

  platform::Timer* TimerSlide = nullptr;
  Deslizamiento deslizamiento;  // the slide-in of PanelSel on TimerSlide
  platform::Timer* Timergrado = nullptr;
  platform::Timer* Timerfrase = nullptr;
  platform::ImageStrip* ImageList1 = nullptr;
  platform::ImageStrip* ImageListRamas = nullptr;

  // Arts studies (grados_artes.cpp): the four kinds' readers and the three page buttons.
  void BotArtesPlasClick(QObject* Sender);
  void BotMusicaClick(QObject* Sender);
  void BotDanzaClick(QObject* Sender);
  void BotDramaticoClick(QObject* Sender);
  void BotArtesTitClick(QObject* Sender);
  void BotArtesEspClick(QObject* Sender);
  // With ModoImpresion set (drama only), appends the places lines to BufferImpresion
  // after LineasImpresion instead of showing them.
  void BotArtesLugClick(QObject* Sender);

  // Degree-structure animation (grados_animacion.cpp) on PanelGradosT.
  void botinfo1Click(QObject* Sender);
  void TimergradoTimer(QObject* Sender);
  void TimerfraseTimer(QObject* Sender);
  void BotAvanzaClick(QObject* Sender);
  void BotAcabarGClick(QObject* Sender);
  // One step of the animation: slides the cover away, and shows the sentence once the
  // cover is gone (at once when the step does not slide).
  void AnimarCortina(bool encoger, platform::Panel* cortina, const QString& texto);
  int PasoAnimacion = 0;
  platform::PictureBox* ImageGrados = nullptr;
  platform::Shape* Shape1 = nullptr;
  platform::Shape* Shape2 = nullptr;
  platform::Shape* Shape3 = nullptr;
  platform::Shape* Shape4 = nullptr;
  platform::Shape* Shape5 = nullptr;
  platform::Shape* Shape6 = nullptr;
  platform::PictureBox* ImageG2 = nullptr;
  platform::PictureBox* ImageG3 = nullptr;
  platform::PictureBox* ImageG4 = nullptr;
  platform::PictureBox* ImageG5 = nullptr;
  platform::PictureBox* ImageG7 = nullptr;
  platform::PictureBox* ImageG8 = nullptr;
  platform::Label* LabelG0 = nullptr;
  platform::Label* LabelG1 = nullptr;
  platform::Label* LabelG2 = nullptr;
  platform::Label* LabelG3 = nullptr;
  platform::Label* LabelG5 = nullptr;
  platform::Label* LabelG6 = nullptr;
  platform::Label* LabelG7 = nullptr;
  platform::Label* LabelG8 = nullptr;
  platform::Label* LabelG9 = nullptr;
  platform::Label* LabelG10 = nullptr;
  platform::Label* LabelG11 = nullptr;
  platform::Label* LabelG12 = nullptr;
  platform::Label* LabelGT = nullptr;
  platform::Label* LabelGTexto = nullptr;
  platform::Panel* PanelMueve1 = nullptr;
  platform::Panel* panelmueve2 = nullptr;
  platform::Panel* Panelmueve3 = nullptr;
  platform::Panel* Panelmueve4 = nullptr;
  platform::Panel* Panelmueve5 = nullptr;
  platform::Panel* Panelmueve6 = nullptr;
  platform::Panel* Panelmueve7 = nullptr;
  QPushButton* BotAvanza = nullptr;
  QPushButton* BotAcabarG = nullptr;
 protected:
  void FormActivate() override;
  bool FormCloseQuery() override;
  void FormClose(platform::CloseAction& Action) override;

 private:
  // The components, one builder a panel, in the order they stack.
  void crearComponentes();
  void crearFondo();          // Panelinicio: the background, its frame strips, the centre's name
  void crearPanelesMenu();    // the module menu and its two drop-down panels
  void crearPanelMapa();      // the region map and the list and buttons beside it
  void crearPanelBuscador();  // the degree finder
  void crearPanelPaginas();   // the page area: its title bars, the page panel and its buttons
  void crearPanelAnimacion(); // the degree diagram's animation screen (its contents: crearAnimacion)
  void crearComponentesSinLugar();  // the timers and image strips
  void conectar();
  void estilos();
  void mostrarArbol(const QVector<NodoArbolGrados>& nodos);
  void mostrarBotonesPagina();
  // No degree's page to show (a heading or a group chosen): the page panel and its title
  // bar go.
  void sinPagina();
  // The star map over the window blinks on the regions of RegionesMarcadas while the
  // universities or double-degree page is on show.
  void mapaEstrellas(bool encendido);
  // The region list's and the module menu's handlers connected (grados_dobles.cpp).
  void conectarListasYMenu();
  // Branches of a click in the region list (grados_comunidad.cpp).
  void escuelasDeCategoria(int fila);
  void universidadesDelGrado(int fila);
  void gradosDeUniversidad(int fila);
  void parejasDeDoble(int fila);
  void filaDeOtros(int fila);
  // The degree grid on show instead of the branch list and the tree, one empty row and
  // no selection (grados_busqueda.cpp).
  void vaciarListaGrados();
  // The animation's diagram inside PanelGrado (after LabelG4) and its handlers.
  void crearAnimacion();
  void conectarAnimacion();
  // The arts views (their buttons' handlers connected by conectarArtes).
  void conectarArtes();
  void mostrarArte(TipoArte tipo, int caption);
  void listarEnSel(const QStringList& lineas);
};

extern TForm1* Form1;

// Slide-in of the page panel PanelSel: mode 0 hides it; mode 1 shows it and lets the form's
// slide timer grow it from 0 to its designed height (the form's `deslizamiento`).
void DeslizarPanel(TForm1* form, QWidget* panel, int modo);

// Gives every occurrence of the heading from the memo's selection start on the heading
// attributes (red, bold); the selection start ends after the last one.
void ResaltarTitulo(platform::RichMemo* memo, const QString& titulo);

// Sorts names 1..n by their first 10 bytes, compared bytewise (names equal there keep
// their order); indice[k] follows its name.
void OrdenarPorNombre(QVector<QString>& nombres, QVector<int>& indice, int n);

// The finder's lists and trees, built from the tables (IndiceFilas, FilaEsCabecera and
// LineasLista are filled as the window shows them).
// Degrees of branch b (1..5), or all degrees (6): the number of rows; marcas gets the
// marker of each row.
int ListaDeRama(int b, QStringList* marcas = nullptr);
QVector<NodoArbolGrados> NodosPorGrupos();
QVector<NodoArbolGrados> NodosPorActividades();
QVector<NodoArbolGrados> NodosPorItinerarios();
QVector<NodoArbolGrados> NodosAlfabeticos();

// The pictures of the window's image lists (degree and group icons, branch icons).
void DibujarIconosGrados(platform::ImageStrip* iconos);
void DibujarIconosRamas(platform::ImageStrip* ramas);

// The magnifier of the title search's button.
QIcon IconoLupa();
