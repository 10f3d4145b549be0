#pragma once
// Studies against job offers: chart 1 of the places that teach each higher-level title or
// of the studies percentage of each family, chart 2 of each family's studies against its
// job offers, with the current row scrolled near the middle and its bar growing from
// nothing; back to the higher-level window.

#include <QString>

#include "data/enlace_estadistica.h"
#include "platform/formbase.h"

class QPushButton;
class QScrollBar;

namespace platform {
class Label;
class Panel;
class PictureBox;
class Shape;
class Timer;
}  // namespace platform

class TEstadisticas : public platform::FormBase {
  Q_OBJECT
 public:
  TEstadisticas();
  void FormCreate() override;

  // Entry operations, called by the higher-level window before it shows this one: the
  // chart of centres per title, the chart by family, and studies against jobs. Sender is
  // the button that was pressed.
  void labelEstad1Click(QObject* Sender);
  void labelEstad3Click(QObject* Sender);
  void labelEstad4Click(QObject* Sender);

  void ScrollBar1Change(QObject* Sender);
  void ScrollBar2Change(QObject* Sender);
  void Timer1Timer(QObject* Sender);
  void Timer2Timer(QObject* Sender);
  void ButtonRetroEstaClick(QObject* Sender);
  void LabelInfoClick(QObject* Sender);
  void LabelInfo2MouseMove(QObject* Sender);
  void PanelEst2MouseMove(QObject* Sender);
  void FormMouseWheel(int delta);
  void FormPaint();

  // The address of the job-market report on the maker's site.
  static QString UrlInforme();

  // The window's tables.
  LineasEstad LineasTitulosEstad;
  EnterosEstad FamiliaTituloEstad;
  LineasEstad FamiliasEstad;
  LineasEstad ValoresEstad;
  LineasEstad FilasEstad;
  EnterosEstad ValorFilaEstad;
  LineasEstad TextoPorcentajeEstad;
  Tabla<double, 1, kMaxLineasEstad> EstudiosEstad;
  Tabla<double, 1, kMaxLineasEstad> TrabajoEstad;
  // Whether the family's studies and jobs values were read as percentages: a value that
  // is not one is drawn neither as a bar nor as a figure.
  Tabla<bool, 1, kMaxLineasEstad> EstudiosValido;
  Tabla<bool, 1, kMaxLineasEstad> TrabajoValido;
  int NumTitulosEstad = 0;
  int NumFamiliasEstad = 0;
  int ModoPorcentajeEstad = 0;
  int Grafico2Visible = 0;
  int RuedaGrafico1 = 0;
  int RuedaGrafico2 = 0;
  int FilaActualEstad = 0;
  int CrecimientoBarra = 0;
  // The current row's place on screen (1..15) and the bar that grows; a bar without a
  // value to show does not grow.
  int PosicionActual = 0;
  struct Barra {
    int top = 0, bottom = 0, end = 0, valor = 0, clave = 0;
    bool valida = true;
  } BarraQueCrece;
  int x0 = 450;

  // Components.
  QPushButton* ButtonRetroEsta = nullptr;
  platform::Label* LabelEst1 = nullptr;
  platform::Panel* PanelEst1 = nullptr;
  platform::PictureBox* chart1 = nullptr;
  platform::Label* LabelEst2 = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
  platform::Panel* PanelEst2 = nullptr;
  platform::PictureBox* Chart2 = nullptr;
  QScrollBar* ScrollBar2 = nullptr;
  platform::Shape* Shape1 = nullptr;
  platform::Label* LabelVerde = nullptr;
  platform::Shape* Shape2 = nullptr;
  platform::Label* LabelRojo = nullptr;
  platform::Label* LabelExplica3 = nullptr;
  platform::Label* LabelExplica1 = nullptr;
  platform::Label* LabelExplica2 = nullptr;
  platform::Label* LabelInfo2 = nullptr;
  platform::Timer* Timer1 = nullptr;
  platform::Timer* Timer2 = nullptr;

 protected:
  void FormShow() override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  void crearComponentes();
  void conectar();
  void DibujarFilaGrafico1(const QString& texto, int valor, int clave, int k);
  void DibujarFilaGrafico2(const QString& texto, int estudios, int trabajo, int clave, int k);
  void filasDeFamilias(bool conTrabajo);
  void colocar(QScrollBar* barra, int maximo, int posicion);
  void icono(platform::PictureBox* caja, int clave, int x, int y);
  void crecer(bool grafico2);
  void prepararGraficos();
  // The chart (1 or 2) whose picture is what redrawing it would draw now: drawn whole
  // from the window's tables and not drawn over since; 0 for none.
  int graficoAlDia_ = 0;
};

extern TEstadisticas* Estadisticas;
