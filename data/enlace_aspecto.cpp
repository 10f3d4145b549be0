// Drawing routines of the shared look and the windows' hooks.

#include "data/enlace_aspecto.h"

#include <QFontMetrics>
#include <QStyle>

#include "platform/canvas.h"
#include "platform/formbase.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "platform/texto.h"
#include "platform/treeview.h"

#include <algorithm>
#include <memory>
#include <vector>

void DegradadoVertical(platform::Canvas& lienzo, const QRect& rectangulo, TColor desde, TColor hasta) {
  const int izquierda = rectangulo.left();
  const int derecha = rectangulo.left() + rectangulo.width();
  const int arriba = rectangulo.top();
  const int alto = rectangulo.height();  // bottom - top
  // A height of zero or less draws nothing, which also keeps the division below from dividing by
  // zero.
  if (alto <= 0) return;
  // A TColor keeps red in its low byte, then green, then blue.
  const int r0 = int(desde & 0xFF), g0 = int((desde >> 8) & 0xFF), b0 = int((desde >> 16) & 0xFF);
  const int r1 = int(hasta & 0xFF), g1 = int((hasta >> 8) & 0xFF), b1 = int((hasta >> 16) & 0xFF);
  const double pasoR = double(r1 - r0) / alto;
  const double pasoG = double(g1 - g0) / alto;
  const double pasoB = double(b1 - b0) / alto;
  // Row i takes the start value plus the rounded value of i × step. For example, red going from 0
  // to 100 over 4 rows has a step of 25 and gives 0, 25, 50 and 75, so the last row never reaches
  // `hasta`.
  for (int i = 0; i < alto; ++i) {
    const int y = arriba + i;
    lienzo.setPenColor(QColor(r0 + platform::Redondear(i * pasoR), g0 + platform::Redondear(i * pasoG),
                              b0 + platform::Redondear(i * pasoB)));
    lienzo.moveTo(izquierda, y);
    lienzo.lineTo(derecha, y);
  }
}

// Each box gets two callbacks. One paints the gradient straight through a painter. The other
// builds an image the first time it is asked and returns it after that. Boxes of equal size share
// one image through the shared pointer both of them capture. That image outlives this call, unlike
// the `hechas` list, which only finds it.
void DegradadoVerticalDiferido(std::initializer_list<platform::PictureBox*> cajas, TColor desde, TColor hasta) {
  std::vector<std::pair<QSize, std::shared_ptr<QImage>>> hechas;
  for (platform::PictureBox* caja : cajas) {
    // Null boxes are skipped.
    if (!caja) continue;
    const QSize tam = caja->size();
    std::shared_ptr<QImage> hecha;
    for (const auto& [t, h] : hechas)
      if (t == tam) hecha = h;
    if (!hecha) hechas.emplace_back(tam, hecha = std::make_shared<QImage>());
    const QRect r(QPoint(0, 0), tam);
    caja->setPictureDiferida(
        tam,
        [r, desde, hasta](QPainter& p) {
          platform::PainterCanvas lienzo(&p);
          DegradadoVertical(lienzo, r, desde, hasta);
        },
        [hecha, r, desde, hasta] {
          // The null test makes the image get built only once, whichever box asks for it first.
          if (hecha->isNull()) {
            *hecha = QImage(r.size(), QImage::Format_RGB32);
            // The white fill comes before the gradient is drawn, so the image is built on a white
            // picture.
            hecha->fill(Qt::white);
            platform::ImageCanvas lienzo(hecha.get());
            DegradadoVertical(lienzo, r, desde, hasta);
          }
          return *hecha;
        },
        true);
  }
}

// The desktop's display mode is never switched: the maze draws on a 1024 x 768 surface
// scaled to fill the screen and the other windows scroll on a small screen, so there is
// no question to ask and nothing to restore at the end.
void ComprobarModoPantalla(int) {}

void NoHacerNada(bool) {}

namespace {
ReproductorSonido reproductorSonido = nullptr;
}  // namespace

void InstalarReproductorSonido(ReproductorSonido reproductor) { reproductorSonido = reproductor; }

void ReproducirSonido(bool activar) {
  // Plays only when sound is asked for and a player has been installed. The path is built from
  // RutaDatos on each call.
  if (activar && reproductorSonido) reproductorSonido(RutaDatos + QStringLiteral("motor.wav"));
}

bool SonidoEnMemoria(bool activar) { return activar; }

QFont FuenteDe(const Letra& letra) {
  QFont f(letra.familia);
  // A size of 0 or less leaves the QFont's default size. An unset weight leaves its default
  // weight.
  if (letra.puntos > 0) f.setPointSize(letra.puntos);
  if (letra.negrita) f.setBold(*letra.negrita);
  return f;
}

QFont FuentePixeles(const QString& familia, int pixeles, bool negrita) {
  QFont f(familia);
  f.setPixelSize(pixeles);
  f.setBold(negrita);
  return f;
}

namespace {
bool Vacia(const Letra& letra) { return letra.familia.isEmpty() && letra.puntos <= 0 && !letra.negrita; }
}  // namespace

// Starts from the widget's current font and changes only the parts the Letra gives. An empty Letra
// returns before setFont, so nothing is set on the widget.
void PonerLetra(QWidget* w, const Letra& letra) {
  if (Vacia(letra)) return;
  QFont f = w->font();
  if (!letra.familia.isEmpty()) f.setFamily(letra.familia);
  if (letra.puntos > 0) f.setPointSize(letra.puntos);
  if (letra.negrita) f.setBold(*letra.negrita);
  w->setFont(f);
}

void EstilarVentana(QWidget* raiz, const EstiloVentana& e) {
  using namespace platform;
  // Widgets listed in `aparte` keep their font but still take the colours and other settings.
  auto letra = [&e](QWidget* w, const Letra& l) {
    if (std::find(e.aparte.begin(), e.aparte.end(), w) == e.aparte.end()) PonerLetra(w, l);
  };
  // findChildren searches all descendants, not only direct children. Only the first class test
  // that matches applies to each widget.
  for (QWidget* w : raiz->findChildren<QWidget*>()) {
    if (auto* b = qobject_cast<GradientButton*>(w)) {
      // When puntosDegradado is 0 or less, gradient buttons are left entirely alone, including
      // their height.
      if (e.puntosDegradado <= 0) continue;
      EstiloBotonDegradado(b, e.puntosDegradado);
      if (e.altoDegradado > 0) b->resize(b->width(), e.altoDegradado);
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      // A plain button whose Letra is empty is skipped whole: it gets no tint and no hand cursor.
      if (Vacia(e.boton)) continue;
      letra(b, e.boton);
      if (e.tintaBoton) {
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, tcolor(*e.tintaBoton));
        b->setPalette(p);
      }
      b->setCursor(Qt::PointingHandCursor);
    } else if (auto* l = qobject_cast<Label*>(w)) {
      // Labels, panels, lists, grids and trees still take their colours when their Letra is empty,
      // because PonerLetra then does nothing.
      letra(l, e.rotulo);
      if (e.rotuloTransparente) l->setTransparent(true);
      if (e.tintaRotulo) l->setFontColor(tcolor(*e.tintaRotulo));
    } else if (auto* p = qobject_cast<Panel*>(w)) {
      letra(p, e.panel);
      if (e.colorPanel) p->setColor(tcolor(*e.colorPanel));
    } else if (auto* l = qobject_cast<ListBox*>(w)) {
      letra(l, e.lista);
      if (e.anchoScrollLista > 0) l->setScrollWidth(e.anchoScrollLista);
      if (e.colorLista) l->setColor(tcolor(*e.colorLista));
    } else if (auto* g = qobject_cast<StringGrid*>(w)) {
      letra(g, e.rejilla);
      if (e.colorRejilla) g->setColor(tcolor(*e.colorRejilla));
    } else if (auto* t = qobject_cast<TreeView*>(w)) {
      letra(t, e.arbol);
      if (e.colorArbol) t->setColor(tcolor(*e.colorArbol));
    }
  }
}

void EncajarTexto(QPushButton* b) {
  if (!b) return;
  const QStyle* estilo = b->style();
  // The free width is the button's width minus a margin and a frame width on each side. For
  // example, a width of 100 with margin 6 and frame 2 leaves 84 pixels.
  const int libre = b->width() - 2 * (estilo->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                                      estilo->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
  QFont f = b->font();
  // QFont::pointSize() returns -1 for a font sized in pixels.
  if (f.pointSize() <= 0) return;  // a pixel-sized font is left as it is
  while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(b->text()) > libre) f.setPointSize(f.pointSize() - 1);
  // Only the new size is applied, through PonerLetra, so the family and weight stay as they were.
  if (f != b->font()) PonerLetra(b, {.puntos = f.pointSize()});
}

void EstiloBotonDegradado(platform::GradientButton* b, int puntos) {
  using platform::tcolor;
  const QFont f = FuenteDe({.familia = FuenteRotulos, .puntos = puntos});
  b->setFont(f);
  // The font is also stored in the normal body's settings, so the body draws its caption in the
  // same font as the widget.
  b->normal.fuente = f;
  b->redondeoX = b->redondeoY = 4;
  // Normal and hover set gradiente2, with finGradiente1 at 0, to fade from their blue to the light
  // colour. Pressed uses gradiente1 with finGradiente1 at 100, with the same two colours in the
  // reverse order.
  b->normal.finGradiente1 = 0;
  b->normal.gradiente2 = {tcolor(ColorBotonAzul), tcolor(ColorBotonClaro)};
  b->hover.finGradiente1 = 0;
  b->hover.gradiente2 = {tcolor(ColorBotonHover), tcolor(ColorBotonClaro)};
  b->pressed.finGradiente1 = 100;
  b->pressed.gradiente1 = {tcolor(ColorBotonClaro), tcolor(ColorBotonAzul)};
  b->colorSombraTexto = tcolor(ColorSombraBoton);
  b->desplazamientoSombra = {1, 1};
  b->radioSombra = 1;
  b->setCursor(Qt::PointingHandCursor);
}

void AjustesDeVentana(platform::FormBase* f) {
  QPalette p = f->cliente()->palette();
  p.setColor(QPalette::Window, platform::tcolor(ColorCrema));
  f->cliente()->setPalette(p);
  // Qt paints a widget's Window palette colour only when autoFillBackground is on.
  f->cliente()->setAutoFillBackground(true);
  // Scroll bars are used only when the screen is shorter than AltoMinimo.
  f->usarDesplazamiento(AltoPantalla < AltoMinimo);
  if (CentrarVentanas) f->centrar();
}
