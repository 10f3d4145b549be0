#pragma once
// The catalogue of vocational titles: the 26 families, and for the chosen one its studies
// at five levels (university degrees, higher-level, intermediate-level and basic titles,
// professional certificates), the details panel of a clicked row and the printout of the
// five lists.

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QVector>

#include "data/marco.h"
#include "platform/formbase.h"

namespace platform {
class GradientButton;
class Label;
class ListBox;
class Panel;
class PictureBox;
class RichMemo;
class Timer;
struct EstadoItem;
}  // namespace platform

// Rows a level list can hold (its row-to-study table).
constexpr int kMaxFilasCatalogo = 600;

// Family number of a family code: "1".."9" their digit, "A".."Q" 10..26; 0 for any
// other character.
int LetraANumero(QChar c);
int NumeroDeFamiliaCat(QChar codigo);

class TFormCat : public platform::FormBase {
  Q_OBJECT
 public:
  TFormCat();
  void FormCreate() override;

  void ListFamClick(QObject* Sender);
  void ListFamDrawItem(int Index, const QRect& Rect, const platform::EstadoItem& State);
  // A row of a level list opens the details panel.
  void ListCat1MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
  void ListCat2MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
  void ListCat3MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
  void ListCat4MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
  void ListCat5MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
  void ListSelDrawItem(int Index, const QRect& Rect, const platform::EstadoItem& State);
  // A detail line cut at the list's edge is given whole in the hint.
  void ListSelMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void botcerrarClick(QObject* Sender);
  void degradeMapa2Click(QObject* Sender);
  void BotRetrocederMouseUp(QObject* Sender);
  void BotImprimirMouseUp(QObject* Sender);
  void TimerAyuTimer(QObject* Sender);

  // Kind 3: the basic titles of the chosen family, kind 4 its certificates, into
  // LineasLista[1..n] and IndiceCat4 or IndiceCat5. Any other kind leaves n as it is.
  void FiltrarCatalogo(int tipo, int& n);

  // Window state.
  QChar FamiliaCat;        // code of the chosen family ("1".."9", "A".."Q")
  int NumFamiliaCat = 0;   // its number, 1..26
  // Per row of ListCat1..ListCat5: the degree, the higher-level title, the
  // intermediate-level title, the fpba line of the basic title, the certificate entry;
  // 0 for a row with no study behind it (the pointers to the artistic and sports studies).
  QVector<int> IndiceCat1, IndiceCat2, IndiceCat3, IndiceCat4, IndiceCat5;

  // Components, in creation order.
  platform::PictureBox* degradeMapa2 = nullptr;
  platform::PictureBox* TilArr = nullptr;
  platform::PictureBox* TilIzq = nullptr;
  platform::PictureBox* TilDer = nullptr;
  Marco marco;  // makes and paints the four pictures above
  platform::Label* LabelFami = nullptr;
  platform::ListBox* ListFam = nullptr;
  platform::Label* LabelAyu0 = nullptr;
  platform::Label* Label1 = nullptr;
  platform::ListBox* ListCat1 = nullptr;
  platform::Label* Label2 = nullptr;
  platform::ListBox* ListCat2 = nullptr;
  platform::Label* Label3 = nullptr;
  platform::ListBox* ListCat3 = nullptr;
  platform::Label* Label4 = nullptr;
  platform::ListBox* ListCat4 = nullptr;
  platform::Label* Label5 = nullptr;
  platform::ListBox* ListCat5 = nullptr;
  platform::Panel* PanListSel = nullptr;
  // The details box "ListSel": an owner-drawn list in the classic edition, a read-only
  // rich-text box (ListSelRico) in the maze edition; the other one is not made.
  platform::ListBox* ListSel = nullptr;
  platform::RichMemo* ListSelRico = nullptr;
  platform::GradientButton* botcerrar = nullptr;
  platform::GradientButton* BotRetroceder = nullptr;
  platform::GradientButton* BotImprimir = nullptr;
  platform::Timer* TimerAyu = nullptr;

 protected:
  void FormActivate() override;
  bool FormCloseQuery() override;

 private:
  void crearComponentes();
  void conectar();
  void estilos();
  // The study behind the selected row of a level list; 0 for none.
  static int filaElegida(const platform::ListBox* lista, const QVector<int>& indice);
  // Places the panel left of the level lists, fills the details box and shows its first
  // line.
  void abrirDetalles(const QStringList& lineas);
  void llenarListSel(const QStringList& lineas);
  void llenarListSelRico(const QStringList& lineas);
  // The hand over a row with a study behind it, the arrow over a row of plain text.
  void cursorDeFila(platform::ListBox* lista, const QVector<int>& indice, QPoint pos);
  // A level without rows says so in a row of plain text.
  void marcarVacia(platform::ListBox* lista, const QVector<int>& indice);
  int UltimaFilaPista = -1;
};

extern TFormCat* FormCat;

// The detail lines of a study, as the catalogue's panel shows them (window-free).
QStringList DetallesTituloSuperior(int titulo);
QStringList DetallesTituloMedio(int titulo, bool conPuestos);
QStringList DetallesTituloBasica(int lineaFpba);
// The requirements in one line (three blanks after each) and the description cut in
// two; with enLineas, each requirement on a line of its own and the description whole.
QStringList DetallesCertificado(int entrada, bool enLineas = false);
// Whether a detail line is one of the panel's section captions.
bool EsRotuloDetalle(const QString& linea);
// A detail line as the list draws it beside its bullet: a "-" line without its "-" and
// blanks, a key subject without its "<".
QString TextoDeDetalle(const QString& linea);
// The degree's requirements page as the degrees window builds it for the catalogue;
// nothing when the degrees window does not exist.
QStringList DetallesGrado(int carrera);
// A certificate's description in one line, or in two when it is longer than 30
// characters and a blank follows the 30th: split at that blank, which is dropped.
QStringList PartirDescripcion(const QString& descripcion);
