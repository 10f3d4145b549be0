// The maze's frame: the pointer, the signs' words and the bubble's lines drawn with their
// pictures, the title over everything, and the frame timer that moves, draws what changed,
// lights what the pointer is over and shows what it drew. A frame in which nothing changed
// draws and shows nothing, and while the maze stands still the timer sleeps through such
// frames up to the next that draws.

#include <QPainter>
#include <cmath>
#include <optional>

#include "data/edicion.h"
#include "data/entradas.h"
#include "vcl_edition/animacion.h"
#include "vcl_edition/laberinto_plano.h"

using namespace laberinto;

// ---------------------------------------------------------------------------
// The pointer and the texts
// ---------------------------------------------------------------------------

int Tform9::CursorX() const { return DXDraw->cursorPos().x(); }
int Tform9::CursorY() const { return DXDraw->cursorPos().y(); }

int Tform9::TextoCentradoX(const platform::ImageSprite* r, const QString& t, const QFontMetrics& fm) const {
  return redondear(r->X) + r->Width / 2 - redondear(Jugador->X) - fm.horizontalAdvance(t) / 2 + kFiguraPantallaX;
}

int Tform9::TextoCentradoY(const platform::ImageSprite* r, const QString& t, const QFontMetrics& fm) const {
  (void)t;
  return redondear(r->Y) + r->Height / 2 - redondear(Jugador->Y) - fm.height() / 2 + kFiguraPantallaY;
}

namespace {

// Text at (x, y) as its top-left corner.
void escribir(QPainter& p, int x, int y, const QString& t, const QColor& color) {
  p.setPen(color);
  p.drawText(x, y + p.fontMetrics().ascent(), t);
}

QFont fuente(int puntos, bool negrita = false) {
  return FuenteDe(CaraSans, std::max(1, puntos), negrita);
}

}  // namespace

void TRotuloSprite::DoDraw(QPainter& p, int x, int y) {
  ImageSprite::DoDraw(p, x, y);
  if (Textos.isEmpty()) return;
  const QColor negro(Qt::black);
  const QColor marino = platform::tcolor(ColorTextoRotulo);
  p.setFont(fuente(AjusteFuente + Puntos));
  const QFontMetrics fm = p.fontMetrics();
  for (const Texto& t : Textos) {
    const int tx = laberinto_->TextoCentradoX(this, t.texto, fm) + t.dx;
    const int ty = laberinto_->TextoCentradoY(this, t.texto, fm) + t.dy;
    escribir(p, tx, ty, t.texto, negro);
    escribir(p, tx, ty - 1, t.texto, marino);
  }
}

QRectF TRotuloSprite::Area() const {
  if (!area_.isNull()) return area_;
  QRectF area(X, Y, Width, Height);
  const QFontMetrics fm(fuente(AjusteFuente + Puntos));
  for (const Texto& t : Textos) {
    const double ancho = fm.horizontalAdvance(t.texto);
    area |= QRectF(X + Width / 2 - ancho / 2 + t.dx, Y + Height / 2 - fm.height() / 2 + t.dy - 1, ancho,
                   fm.height() + 1);
  }
  area_ = area;
  return area;
}

// The bubble's lines start 31 pixels right of and 15 below its corner, 12 pixels apart.
void TBocadilloSprite::DoDraw(QPainter& p, int x, int y) {
  ImageSprite::DoDraw(p, x, y);
  p.setFont(fuente(AjusteFuente + 10));
  for (int k = 1; k <= 4; ++k) escribir(p, x + 31, y + 15 + 12 * (k - 1), LineasBocadillo[k], Qt::black);
}

// The title over everything while it shows; the signs and the bubble draw their own words.
void Tform9::dibujarTextos(QPainter& p) {
  const QColor marino = platform::tcolor(ColorTextoRotulo);
  if (TituloVisible) {
    const QColor plata = platform::tcolor(ColorPlata);
    const int s = AjusteFuente + 22;
    p.setFont(fuente(s, true));
    const int l = int(NombreCentro.size());
    const int corrimiento = s / 6 > 0 ? l * s / (s / 6) : 0;
    escribir(p, 500 - corrimiento, 665, NombreCentro, plata);
    escribir(p, 498 - corrimiento, 663, NombreCentro, marino);
    p.setFont(fuente(AjusteFuente + 48, true));
    const QString curso = QString::fromLatin1(kCurso);
    escribir(p, 400, 560, curso, plata);
    escribir(p, 398, 556, curso, marino);
  }
}

// ---------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------

QRegion Tform9::pintarFotograma(bool todo) {
  // The texts follow the camera, which redraws everything when it moves; the bubble's
  // lines and the title are compared here.
  QString textos = TituloVisible ? QStringLiteral("1") : QStringLiteral("0");
  for (int k = 1; k <= 4; ++k) textos += QLatin1Char('\n') + LineasBocadillo[k];
  todo = todo || textos != textosPintados_;
  textosPintados_ = textos;
  const QRegion cambiado = DXSpriteEngine->Cambios(todo);
  if (cambiado.isEmpty()) return cambiado;
  QImage& superficie = DXDraw->Surface();
  QPainter p(&superficie);
  if (cambiado != QRegion(superficie.rect())) p.setClipRegion(cambiado);
  for (const QRect& r : cambiado) p.fillRect(r, Qt::black);
  DXSpriteEngine->Draw(p, cambiado);
  // The title's rows, the course and the centre's name.
  if (cambiado.intersects(QRect(0, 540, 1024, 200))) dibujarTextos(p);
  return cambiado;
}

void Tform9::mirarMandos() {
  auto dentro = [](const platform::ImageSprite* s) {
    return s && RatonX >= s->X && RatonX <= s->X + s->Width && RatonY >= s->Y && RatonY <= s->Y + s->Height;
  };
  SobreMapa = RatonX <= Lupa->X && RatonY >= Lupa->Y;
  SobreLupa = dentro(Lupa);
  SobreSalida = dentro(PuertaSalida);
}

void Tform9::pasoTemporizador() {
  // The ticks slept through drew nothing; they run now, in order, for what they count.
  for (int k = DXTimer->saltados(); k > 0 && DXTimer->Enabled(); --k) DXTimerTimer();
  if (!DXTimer->Enabled()) return;
  DXTimerTimer();
  if (!DXTimer->Enabled()) return;
  if (const int quietos = ticksSinCambio(); quietos > 0) DXTimer->dormir(quietos);
}

void Tform9::despertar() {
  for (int k = DXTimer->despertar(); k > 0 && DXTimer->Enabled(); --k) DXTimerTimer();
}

int Tform9::ticksSinCambio() const {
  if (!DXDraw->CanDraw() || !Jugador || !Diana || Introduccion || AnilloVivo || PuertaCruzada) return 0;
  if (Andando()) return 0;
  if (EntrandoArriba || EntrandoMedia || SaliendoArriba || SaliendoMedia || DestinoTrasLaPuerta) return 0;
  if ((EnZonaSalida && !ZonaSalidaAtendida) || (EnZonaMenu && !ZonaMenuAtendida) ||
      (EnZonaCertificados && !ZonaCertificadosAtendida))
    return 0;
  // What this tick set after it drew (a door lit, the mark's picture) is drawn by the next.
  if (DXSpriteEngine->HayCambios()) return 0;
  constexpr int kMaximo = 300;
  // A torch's new picture is drawn on the tick whose move brings it.
  int primero = DXSpriteEngine->MovimientosHastaAnimacion(CuentaMovimiento, kMaximo);
  // The mark: tick i sets the picture of the blink's state then, and tick i + 1 draws it.
  const auto* diana = Imagen(QStringLiteral("diana"));
  const auto* diana2 = Imagen(QStringLiteral("diana2"));
  bool parpadeo = ParpadeoDiana;
  int cuenta = ContadorDiana;
  for (int i = 1; i + 1 < primero; ++i) {
    if ((parpadeo ? diana : diana2) != Diana->Image()) {
      primero = i + 1;
      break;
    }
    if (++cuenta > 10) {
      cuenta = 0;
      parpadeo = !parpadeo;
    }
  }
  return primero - 1;
}

void Tform9::DXTimerTimer() {
  if (!DXDraw->CanDraw() || !Jugador) return;
  DXSpriteEngine->Move(CuentaMovimiento);
  DXSpriteEngine->Dead();
  RatonX = redondear(Jugador->X) + CursorX() - kFiguraPantallaX;
  RatonY = redondear(Jugador->Y) + CursorY() - kFiguraPantallaY;
  DistanciaX = std::abs(CursorX() - 512);
  DistanciaY = std::abs(CursorY() - 384);
  const QRegion cambiado = pintarFotograma();
  // The rings move on with the frame, on the screen or off it.
  for (platform::Sprite* s : DXSpriteEngine->sprites())
    if (auto* anillo = dynamic_cast<TSeleccionSprite*>(s); anillo && !anillo->muerto()) anillo->Vivir();
  if (Introduccion) {
    DXDraw->Flip(cambiado);
    AndaArriba = true;
    Jugador->Mover(10);
    return;
  }
  Diana->setImage(Imagen(ParpadeoDiana ? QStringLiteral("diana") : QStringLiteral("diana2")));
  if (++ContadorDiana > 10) {
    ContadorDiana = 0;
    ParpadeoDiana = !ParpadeoDiana;
  }
  if (EnZonaCertificados && !ZonaCertificadosAtendida) {
    AndaDerecha = false;
    Jugador->setImage(Imagen(QStringLiteral("manizq01")));
    EnZonaCertificados = false;
    ZonaCertificadosAtendida = true;
    LabelDejarClick();
  }
  if (EnZonaSalida && !ZonaSalidaAtendida) {
    EnZonaSalida = false;
    ZonaSalidaAtendida = true;
    cerrarLaberinto();
    return;
  }
  if (EnZonaMenu && !ZonaMenuAtendida) {
    EnZonaMenu = false;
    ZonaMenuAtendida = true;
    IrAlMenuPrincipal();
  }
  bool algoEncima = SobreLupa || SobreSalida;
  for (int k = 1; k <= 6; ++k) algoEncima = algoEncima || SobrePuertaArriba[k];
  for (int k = 1; k <= 3; ++k) algoEncima = algoEncima || SobrePuertaMedia[k];
  // The arrow when nothing was under the pointer, the hand when something is now; the
  // cursor is set only when it changes.
  std::optional<Qt::CursorShape> cursor;
  if (!algoEncima) cursor = Qt::ArrowCursor;
  auto mano = [&](bool sobre) {
    if (sobre) cursor = Qt::PointingHandCursor;
  };
  auto dentro = [](const platform::ImageSprite* s) {
    return s && RatonX >= s->X && RatonX <= s->X + s->Width && RatonY >= s->Y && RatonY <= s->Y + s->Height;
  };
  mirarMandos();
  mano(SobreMapa);
  Lupa->setImage(Imagen(SobreLupa ? QStringLiteral("lupa2") : QStringLiteral("lupa")));
  mano(SobreLupa);
  PuertaSalida->setImage(Imagen(SobreSalida ? QStringLiteral("puertaS2") : QStringLiteral("puertaS")));
  mano(SobreSalida);
  const auto* encima = Imagen(QStringLiteral("puerta22"));
  auto puerta = [&](platform::ImageSprite* s, bool& sobre, const char* propia) {
    sobre = dentro(s);
    s->setImage(sobre ? encima : Imagen2(QLatin1String(propia)));
    mano(sobre);
  };
  for (int k = 1; k <= 3; ++k) puerta(PuertasMedia[k], SobrePuertaMedia[k], "puertaB");
  for (int k = 1; k <= 6; ++k) puerta(PuertasArriba[k], SobrePuertaArriba[k], "puertab");
  if (cursor && DXDraw->cursor().shape() != *cursor) DXDraw->setCursor(*cursor);
  if (PuertaCruzada) abrirPuertaCruzada();
  DXDraw->Flip(cambiado);
}
