#pragma once
// The look's drawing routines and the hooks the windows call at fixed moments (this
// edition leaves the hooks empty; they keep their call points for one that plays sounds
// or checks the display mode).

#include <QFont>
#include <QPushButton>
#include <QImage>
#include <initializer_list>
#include <optional>
#include <QRect>
#include <vector>

#include "data/enlace.h"
#include "platform/fuentes.h"
#include "platform/picturebox.h"

class QWidget;

namespace platform {
class Canvas;
class FormBase;
class GradientButton;
class PictureBox;
}  // namespace platform

// The house colours of the gradient buttons ($00BBGGRR).
constexpr TColor ColorBotonClaro = 0x00EFE6D2;   // the light end of every body
constexpr TColor ColorBotonAzul = 0x00F1B061;    // the blue of the normal body
constexpr TColor ColorBotonHover = 0x00C87511;   // the deeper blue under the pointer
constexpr TColor ColorSombraBoton = 0x00C8C8C8;  // the text shadow
// The sky blue of the plain back buttons.
constexpr TColor ColorCielo = 0x00F0CAA6;
// The red of a degree profile's title line and headings.
constexpr TColor ColorTituloPerfil = 0x000000FF;
// The green the cut-off marks window's backgrounds fade to from white.
constexpr TColor ColorVerdeCorte = 0x00008000;
// The value boxes of the statistics charts.
constexpr TColor ColorAmarillo = 0x0000FFFF;
// The text of the degrees window's plain buttons and the diagram's labels.
constexpr TColor ColorNegro = 0x00000000;

// What every window's creation handler does first: cream background, the small-screen
// rule (sizeable with scroll bars below AltoMinimo) and centring when CentrarVentanas.
void AjustesDeVentana(platform::FormBase* f);

// The house style of a gradient button: the normal, hover and pressed bodies in the
// house colours, 4 x 4 corners, a one-pixel text shadow, the caption font at `puntos`
// points and the hand cursor. The button keeps its size.
void EstiloBotonDegradado(platform::GradientButton* boton, int puntos = 8);

// The house faces, named once (platform/fuentes.h, where the setup tool reaches them too):
// a window names a face by them, never by its family.
using platform::CaraManuscrita;
using platform::CaraMonoespaciada;
using platform::CaraSans;
using platform::CaraSerif;
using platform::CaraVentanas;

// A font as the windows give it: a family, a size in points and a weight. What it leaves
// out (an empty family, 0 points, no weight) is not part of it: FuenteDe leaves it to
// whatever the font is drawn on, PonerLetra keeps what the component has.
struct Letra {
  QString familia{};
  int puntos = 0;
  std::optional<bool> negrita{};
};
// A font of its own: for a painter, a button's body, a component's font built whole.
QFont FuenteDe(const Letra& letra);
inline QFont FuenteDe(const QString& familia, int puntos, bool negrita = false) {
  return FuenteDe(Letra{familia, puntos, negrita});
}
// The same at a size of `pixeles` pixels.
QFont FuentePixeles(const QString& familia, int pixeles, bool negrita = false);
// The component's font with what `letra` gives; the rest of it stays.
void PonerLetra(QWidget* w, const Letra& letra);

// How a window styles its components by class (EstilarVentana). A class whose Letra is
// empty keeps its font; a colour left out is not set.
struct EstiloVentana {
  int puntosDegradado = 0;  // gradient buttons: the house style at these points (0: left alone)
  int altoDegradado = 0;    // and this height instead of their designed one (0: designed)
  Letra boton{};            // plain push buttons, which also take the hand cursor
  std::optional<TColor> tintaBoton{};
  Letra rotulo{};  // labels
  std::optional<TColor> tintaRotulo{};
  bool rotuloTransparente = false;
  Letra panel{};
  std::optional<TColor> colorPanel{};
  Letra lista{};  // list boxes, check lists among them
  std::optional<TColor> colorLista{};
  int anchoScrollLista = 0;  // 0: left as it is
  Letra rejilla{};           // string grids
  std::optional<TColor> colorRejilla{};
  Letra arbol{};  // tree views
  std::optional<TColor> colorArbol{};
  std::vector<const QWidget*> aparte{};  // components whose font the styling leaves as it is
};
// Styles every component under `raiz` by its class as `estilo` says: the one way a window
// gives its components the house look. What is a single component's own follows the call.
void EstilarVentana(QWidget* raiz, const EstiloVentana& estilo);

// A push button whose caption does not fit its width takes smaller sizes of its font until
// it does, down to 6 points; a caption that fits keeps the font.
void EncajarTexto(QPushButton* boton);

// RellenarMosaico (tiling a picture over a control) lives with the picture control.

// Vertical gradient over the rectangle's rows top .. top + height - 1, from colour
// `desde` on the first row towards `hasta` (the last row stops one step short of it).
void DegradadoVertical(platform::Canvas& lienzo, const QRect& rectangulo, TColor desde, TColor hasta);
// Each control's picture becomes that gradient over its whole size, as on a white picture:
// painted straight onto the screen and made only when asked for; controls of one size
// share the picture made.
void DegradadoVerticalDiferido(std::initializer_list<platform::PictureBox*> cajas, TColor desde, TColor hasta);

// Display-mode hook (called with 0 by the main menu's creation).
void ComprobarModoPantalla(int indicador);
// Called by the help-girl animations at their step.
void NoHacerNada(bool indicador);
// Sound hook of the guidance wizard's arrows: with `activar`, the engine sound motor.wav
// of the data folder, through the player the program installed; without a player (the
// classic edition) nothing.
void ReproducirSonido(bool activar);
using ReproductorSonido = void (*)(const QString& ruta);
// The maze edition's main installs its player; nullptr takes it away.
void InstalarReproductorSonido(ReproductorSonido reproductor);
// In-memory sound hook of the intermediate-level intro; returns its argument.
bool SonidoEnMemoria(bool activar);
