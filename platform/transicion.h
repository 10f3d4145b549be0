#pragma once
// Panel transitions (the maze edition shows and hides panels through them instead of
// sliding them): a picture of the panel's place on its parent before the change gives
// way to the place as it is after it, over one second, drawn by an overlay that goes away
// at the end. The panel itself is shown or hidden at once, so what the window does next
// never waits for the picture; the part of the place the change has reached shows it live.
//
//   TransicionRollo(panel, 0);   // hides the panel, keeps the picture of its place
//   ...fill the panel...
//   TransicionRollo(panel, 1);   // shows it, rolled down over the old picture
//
// OcultarPanelRollo hides a panel rolling upwards; TransicionCirculo opens it from the
// middle outwards.

class QWidget;

namespace platform {

constexpr int kDuracionTransicion = 1000;  // ms

// Step 0 hides the panel and prepares the roll over its place; step 1 shows it and runs
// the prepared roll (none when step 0 did not come first).
void TransicionRollo(QWidget* panel, int paso);
// The same opening radially, from the middle of the panel.
void TransicionCirculo(QWidget* panel, int paso);
// Hides the panel, the background rolling up over it.
void OcultarPanelRollo(QWidget* panel);
// The overlay of a transition running over the panel's place, or nullptr (tests).
QWidget* TransicionEnCurso(const QWidget* panel);
// Makes now, while a window is built, the picture a transition of the panel at height
// `alto` takes, so that the first click pays no fresh memory for it. The transitions keep
// their pictures from one to the next.
void ReservarTransicion(const QWidget* panel, int alto);

}  // namespace platform
