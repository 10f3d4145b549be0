// Drawing routines of the shared look and the windows' hooks.

#include "data/enlace_aspecto.h"

#include <QFontMetrics>
#include <QStyle>

#include "platform/canvas.h"
#include "platform/formbase.h"
#include "platform/gradientbutton.h"
#include "platform/picturebox.h"
#include "platform/texto.h"

#include <memory>
#include <vector>

void DegradadoVertical(platform::Canvas& lienzo, const QRect& rectangulo, TColor desde, TColor hasta) {
  const int izquierda = rectangulo.left();
  const int derecha = rectangulo.left() + rectangulo.width();
  const int arriba = rectangulo.top();
  const int alto = rectangulo.height();  // bottom - top
  if (alto <= 0) return;
  const int r0 = int(desde & 0xFF), g0 = int((desde >> 8) & 0xFF), b0 = int((desde >> 16) & 0xFF);
  const int r1 = int(hasta & 0xFF), g1 = int((hasta >> 8) & 0xFF), b1 = int((hasta >> 16) & 0xFF);
  const double pasoR = double(r1 - r0) / alto;
  const double pasoG = double(g1 - g0) / alto;
  const double pasoB = double(b1 - b0) / alto;
  for (int i = 0; i < alto; ++i) {
    const int y = arriba + i;
    lienzo.setPenColor(QColor(r0 + platform::Redondear(i * pasoR), g0 + platform::Redondear(i * pasoG),
                              b0 + platform::Redondear(i * pasoB)));
    lienzo.moveTo(izquierda, y);
    lienzo.lineTo(derecha, y);
  }
}

void DegradadoVerticalDiferido(std::initializer_list<platform::PictureBox*> cajas, TColor desde, TColor hasta) {
  std::vector<std::pair<QSize, std::shared_ptr<QImage>>> hechas;
  for (platform::PictureBox* caja : cajas) {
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
          if (hecha->isNull()) {
            *hecha = QImage(r.size(), QImage::Format_RGB32);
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
  if (activar && reproductorSonido) reproductorSonido(RutaDatos + QStringLiteral("motor.wav"));
}

bool SonidoEnMemoria(bool activar) { return activar; }

QFont FuenteDe(const QString& familia, int puntos, bool negrita) {
  QFont f(familia);
  f.setPointSize(puntos);
  f.setBold(negrita);
  return f;
}

void PonerPuntos(QWidget* w, int puntos) {
  QFont f = w->font();
  f.setPointSize(puntos);
  w->setFont(f);
}

void EncajarTexto(QPushButton* b) {
  if (!b) return;
  const QStyle* estilo = b->style();
  const int libre = b->width() - 2 * (estilo->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                                      estilo->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
  QFont f = b->font();
  if (f.pointSize() <= 0) return;  // a pixel-sized font is left as it is
  while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(b->text()) > libre) f.setPointSize(f.pointSize() - 1);
  if (f != b->font()) b->setFont(f);
}

void EstiloBotonDegradado(platform::GradientButton* b, int puntos) {
  using platform::tcolor;
  QFont f(FuenteRotulos);
  f.setPointSize(puntos);
  b->setFont(f);
  b->normal.fuente = f;
  b->resize(b->width(), 30);
  b->redondeoX = b->redondeoY = 4;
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
  f->cliente()->setAutoFillBackground(true);
  f->usarDesplazamiento(AltoPantalla < AltoMinimo);
  if (CentrarVentanas) f->centrar();
}
