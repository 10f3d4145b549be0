#pragma once
// The professional certificates window: nine family groups, the families of a group, the
// certificates of the family under the pointer and the details of the chosen one, with
// the help girl on every activation, headings that slide in, the printout of the family's
// certificates and the employment service's page on certificates.

#include <QPoint>
#include <QRect>
#include <QVector>

#include "data/enlace.h"
#include "data/marco.h"
#include "platform/formbase.h"

class QFrame;

namespace platform {
class GradientButton;
class ImageStrip;
class Label;
class ListBox;
class Panel;
class PictureBox;
class Timer;
struct EstadoItem;
}  // namespace platform

// The employment service's page on professional certificates.
extern const char* const kWebCertificados;

class TCertifica : public platform::FormBase {
  Q_OBJECT
 public:
  TCertifica();
  void FormCreate() override;

  // Group list.
  void ListSelFpDrawItem(int Index, const QRect& Rect, const platform::EstadoItem& State);
  void ListSelFpMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void ListSelFpMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
  // Family list.
  void ListTitFPMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void ListTitFPMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);
  // Certificate list.
  void ListFPExpliMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint pos);

  void BotRetrocederFPClick(QObject* Sender);
  void BotImprimirClick(QObject* Sender);
  void BotInternetMouseUp(QObject* Sender);
  void TimerAyuTimer(QObject* Sender);
  void TimerAyudaTimer(QObject* Sender);

  // Window state.
  int FilaSobreGrupoCert = 0;    // row of ListSelFp last highlighted under the pointer (1-based)
  int FilaSobreFamiliaCert = 0;  // row of ListTitFP whose certificates are shown; 0 after a group click
  int SeleccionCert = 0;         // the group after a group click, the certificate's row after a certificate click
  QVector<int> FamiliasGrupoCert;    // entry of the family shown in each row of ListTitFP
  QVector<int> CertificadosFamilia;  // entry of the certificate shown in each row of ListFPExpli

  // Components, in creation order.
  platform::PictureBox* degradeMapa2 = nullptr;
  platform::PictureBox* TilArr = nullptr;
  platform::PictureBox* TilIzq = nullptr;
  platform::PictureBox* TilDer = nullptr;
  Marco marco;  // makes and paints the four pictures above
  platform::Panel* PanelSelTit0 = nullptr;
  platform::Label* LabelTit1 = nullptr;
  platform::ListBox* ListSelFp = nullptr;
  platform::Panel* PanelSelTit1 = nullptr;
  platform::Label* LabelTit2 = nullptr;
  platform::ListBox* ListTitFP = nullptr;
  platform::Panel* PanelSelTit2 = nullptr;
  platform::Label* LabelTit3 = nullptr;
  platform::ListBox* ListFPExpli = nullptr;
  platform::Panel* PanelResul = nullptr;
  platform::Label* LabelTitulo = nullptr;
  platform::Label* LabelReq = nullptr;
  platform::Label* LabelRequisitos = nullptr;
  platform::Label* LabelHor = nullptr;
  platform::Label* LabelHoras = nullptr;
  platform::Label* LabelDes = nullptr;
  QFrame* Bevel1 = nullptr;
  QFrame* Bevel2 = nullptr;
  QFrame* Bevel3 = nullptr;
  platform::Panel* PanelAyuda = nullptr;
  platform::PictureBox* chica = nullptr;
  platform::Label* LabelAyu1 = nullptr;
  platform::Label* LabelAyu2 = nullptr;
  platform::Label* LabelAyu3 = nullptr;
  platform::Label* LabelAyu4 = nullptr;
  platform::Label* LabelAyu5 = nullptr;
  platform::Label* LabelAyu6 = nullptr;
  platform::Label* LabelAyu7 = nullptr;
  platform::GradientButton* BotRetrocederFP = nullptr;
  platform::GradientButton* BotImprimir = nullptr;
  platform::GradientButton* BotInternet = nullptr;
  platform::Timer* TimerAyu = nullptr;
  platform::Timer* TimerAyuda = nullptr;

 protected:
  void FormActivate() override;
  bool FormCloseQuery() override;

 private:
  void crearComponentes();
  void conectar();
  void estilos();
  // Height of a list that grows with its rows: n rows of h plus 25.
  static int altoLista(int filas, int alto);
  // Selects row i (0-based) alone.
  static void soloFila(platform::ListBox* lista, int i);
};

extern TCertifica* Certifica;

// An image list of the main menu (its help-girl frames, its family-group icons), found
// by name on the program's main form; nullptr before the menu exists.
