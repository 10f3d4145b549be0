#pragma once
// The star map: a small window over the degrees window while a degree's universities or
// double degrees are on show. It blinks marks on the regions that offer the degree, names
// the region under the pointer, and a click on a region scrolls the universities page to
// that region's group or lists the region's double degrees of the degree.

#include <QPoint>
#include <QPointer>

#include "platform/formbase.h"

namespace platform {
class Panel;
class PictureBox;
class Timer;
}  // namespace platform

class TForm7 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm7();
  void FormCreate() override;

  void TimerEstrellasTimer(QObject* Sender);
  void MapaEstrellasMouseMove(Qt::KeyboardModifiers Shift, QPoint pos);
  void MapaEstrellasClick(QObject* Sender);

  // Shown over `ventana` (kept above it, and hidden with it), the map clean and the marks
  // blinking.
  void MostrarSobre(QWidget* ventana);
  // Hidden, the marks stopped.
  void Ocultar();

  platform::PictureBox* MapaEstrellas = nullptr;
  platform::Panel* PanelMapa = nullptr;
  platform::Timer* TimerEstrellas = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void crearComponentes();
  void conectar();
  QPointer<QWidget> sobre_;
};

extern TForm7* Form7;
