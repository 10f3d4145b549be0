#pragma once
// The slide-in of a window's page panel: shown at height 0, the page grows by a step each
// tick of the window's slide timer up to its designed height; the maze edition rolls it in
// at that height instead. A window keeps one as a member, gives it its page, the page's
// designed height and the timer once, and calls it from its slide routine and from the
// timer's handler.

class QWidget;

namespace platform {
class Timer;
}

class Deslizamiento {
 public:
  static constexpr int kPaso = 10;  // pixels a tick

  // When the page comes on screen: as its slide starts (the page panels), or at the slide's
  // first tick, over the components around it (a panel hidden while it is filled).
  enum class Aparece { AlEmpezar, AlPrimerPaso };

  // The page that slides, the height every slide of it ends at, and the timer that drives it.
  void preparar(QWidget* pagina, int alto, platform::Timer* timer, Aparece aparece = Aparece::AlEmpezar);

  // modo 0 puts the page away; any other shows it and starts its slide from 0 towards the
  // designed height, whatever an unfinished slide left. In the maze edition the page is set
  // to its designed height and rolls in or out. Only the page slides: another panel is left
  // as it is.
  void deslizar(QWidget* panel, int modo);

  // One tick: the page takes the slide's height, which then grows by the step while it is
  // below the target; at the target the timer stops. The page so ends at the first multiple
  // of the step at or above its designed height.
  void paso();
  // Stops a running slide where it is; the next one starts from 0 again.
  void parar();

  QWidget* pagina() const { return pagina_; }
  int alto() const { return alto_; }

 private:
  void terminar();
  QWidget* pagina_ = nullptr;
  platform::Timer* timer_ = nullptr;
  int alto_ = 0;      // the page's designed height
  int objetivo_ = 0;  // the height the running slide ends at
  int altura_ = 0;    // the height of the next tick
  int paso_ = kPaso;
  Aparece aparece_ = Aparece::AlEmpezar;
};
