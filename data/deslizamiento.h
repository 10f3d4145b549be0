#pragma once
// The slide-in of a window's page panel: shown at height 0, it grows by a step a timer tick
// up to its designed height; the maze edition rolls it in at that height instead. Each
// window keeps its own slide state and passes it in.

class QWidget;

namespace platform {
class Timer;
}

struct Deslizamiento {
  int& objetivo;  // the height the slide ends at
  int& altura;    // the height of the next tick
  int& paso;      // pixels a tick
};

// modo 0 puts the panel away; any other shows it and starts the slide of the page towards
// its designed height `alto` (always that height, whatever an unfinished slide left). In
// the maze edition the page is set to `alto` and the panel rolls in or out.
void DeslizarPagina(QWidget* panel, int modo, QWidget* pagina, int alto, platform::Timer* timer,
                    const Deslizamiento& d);
// One tick: the page takes the slide's height; at the end the timer stops.
void PasoDeslizamiento(QWidget* pagina, platform::Timer* timer, const Deslizamiento& d);
