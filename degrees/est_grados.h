#pragma once
// The university statistics window: a bar chart of the students by knowledge branch, a
// bar chart of the pass rate by branch, and the job-insertion table (est_grados_insercion
// .cpp), each with buttons that open the statistics documents behind it, and a link to the
// public statistics. Opened from the degrees window, which it goes back to.
//
// The window fills itself when it is shown: it opens on the view that was on show when it
// was left (none at first), built again from the fixed figures and the files.

#include <QPoint>
#include <QString>

#include "platform/formbase.h"
#include "platform/tabla.h"

class QPushButton;

namespace platform {
class Label;
class Panel;
class PictureBox;
class RichMemo;
class StringGrid;
}  // namespace platform

// The rows of a chart, carried in parallel.
constexpr int kMaxBarras = 20;
using NombresBarra = platform::Tabla<QString, 1, kMaxBarras>;
using ValoresBarra = platform::Tabla<double, 1, kMaxBarras>;
using RamasBarra = platform::Tabla<int, 1, kMaxBarras>;

// Sorts rows 1..n by value, largest first; equal values keep their order. A name or text
// that is moved keeps at most 80 characters.
void OrdenarDatosEst(NombresBarra& nombres, ValoresBarra& valores, NombresBarra& textos, int n, RamasBarra& ramas);
// The icon of a chart row in the branch icons of the degrees window (the same icon as the
// degree lists give the branch); 6, no icon, for a number outside 1..6.
int ImagenRama(int n);

// Chart layout, in pixels of chart1.
constexpr int kFilaGraficoArriba = 10;
constexpr int kPasoFilaGrafico = 35;
constexpr int kAltoBarra = 20;
constexpr int kFinNombres = 340;
constexpr int kInicioBarras = 350;
constexpr int kLargoConector = 15;
constexpr int kAnchoValor = 60;

class TFormEstGra : public platform::FormBase {
  Q_OBJECT
 public:
  TFormEstGra();
  void FormCreate() override;

  void ButtonMatriculaClick(QObject* Sender);
  void ButtonDificClick(QObject* Sender);
  void ButtonTrabajoClick(QObject* Sender);
  void ButtonRetroEstaClick(QObject* Sender);
  void LabelWebClick(QObject* Sender);
  void LabelWebMouseMove(QObject* Sender);
  void FormMouseMove(QObject* Sender);
  // The maze edition: the pointer over the chart ends the link hover too.
  void chart1MouseMove(QObject* Sender);
  void PanelEst1MouseLeave(QObject* Sender);
  void rejaMouseMove(QPoint pos);
  void ButtonMas1Click(QObject* Sender);
  void ButtonMas2Click(QObject* Sender);
  void ButtonMas3Click(QObject* Sender);
  void ButtonMas21Click(QObject* Sender);
  void ButtonMas22Click(QObject* Sender);
  void ButtonMas31Click(QObject* Sender);
  void ButtonMas32Click(QObject* Sender);

  // One chart row at row FilaGrafico; branch -1 draws a heading row.
  void DibujarBarra(const QString& nombre, const QString& texto, int rama, double valor);

  // The document of the statistics folder in the desktop's viewer, or its web copy.
  static void AbrirDocumentoEst(const QString& nombre);
  // The page of the public university statistics.
  static QString UrlEstadisticas();

  // The chart rows and the view on show.
  NombresBarra NombresBarras;
  ValoresBarra ValoresBarras;
  NombresBarra EtiquetasBarras;
  RamasBarra RamasBarras;
  int FilaGrafico = 0;
  int DesplazamientoBarra = 0;             // the bar offset K of the chart on show
  QString NombrePublicas, NombrePrivadas;  // captions 402 and 403
  int VistaMatricula = 0, VistaRendimiento = 0, VistaInsercion = 0;
  // The job-insertion grid's cell whose hint is on show.
  int UltimaColReja = -1, UltimaFilaReja = -1;

  // Components.
  QPushButton* ButtonRetroEsta = nullptr;
  QPushButton* ButtonMatricula = nullptr;
  QPushButton* ButtonDific = nullptr;
  QPushButton* ButtonTrabajo = nullptr;
  platform::Label* LabelWeb = nullptr;
  platform::Panel* PanelEst1 = nullptr;
  platform::Label* LabelEst1 = nullptr;
  platform::Label* LabelEst2 = nullptr;
  platform::PictureBox* chart1 = nullptr;
  platform::Label* LabelWeb2 = nullptr;
  QPushButton* ButtonMas1 = nullptr;
  QPushButton* ButtonMas2 = nullptr;
  QPushButton* ButtonMas3 = nullptr;
  QPushButton* ButtonMas21 = nullptr;
  QPushButton* ButtonMas22 = nullptr;
  QPushButton* ButtonMas31 = nullptr;
  QPushButton* ButtonMas32 = nullptr;
  platform::Panel* PanelInser = nullptr;
  platform::Label* LabelInser = nullptr;
  platform::RichMemo* RichSalidas = nullptr;
  platform::Label* LabelInser2 = nullptr;
  platform::StringGrid* reja = nullptr;

 protected:
  void FormShow() override;
  void FormClose(platform::CloseAction& Action) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Grafico;
  void crearComponentes();
  void conectar();
  void limpiarGrafico();
  void dibujarGrafico(const Grafico& g);
  void mostrarDocumentos(std::initializer_list<QPushButton*> visibles);
};

extern TFormEstGra* FormEstGra;
