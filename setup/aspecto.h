#pragma once
// The look of the setup tool's windows: its colours and fonts, and the style that shows
// hints at once.

#include <QColor>

class QWidget;
class QStyle;
namespace platform {
class FormBase;
}

inline const QColor ColorMarinoSetup{0, 0, 128};    // navy
inline const QColor ColorGranateSetup{128, 0, 0};   // maroon
inline const QColor ColorPanelSetup{76, 117, 57};   // the central panel
inline const QColor ColorHintSetup{234, 236, 164};  // hint background
inline const QColor ColorEnlaceSetup{32, 255, 255}; // the link box

// Fills a widget's background with a colour.
void PintarFondo(QWidget* w, const QColor& c);
// Text colour of a widget.
void ColorTexto(QWidget* w, const QColor& c);
// A font family with a pixel height (0 keeps the size) and weight.
void Fuente(QWidget* w, const QString& familia, int pixeles = 0, bool negrita = false);
// The help panes: maroon, in the handwritten face (platform::CaraManuscrita) at 13 px.
void FuenteAyuda(QWidget* w);
// Buttons: the windows' face (platform::CaraVentanas) and the hand cursor.
void FuenteBoton(QWidget* w);

// Shows a dialog modally, centred, with the focus on foco, and returns its modal
// result; when the services answer for it (tests), takes that answer instead.
int MostrarModal(platform::FormBase* f, QWidget* foco);

// The skin of the whole tool: Fusion with hints that appear at once.
QStyle* EstiloConfigura();
