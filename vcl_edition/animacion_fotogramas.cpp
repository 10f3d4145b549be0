// The maze's frame: the pointer, the sign texts and the bubble's lines over the sprites,
// and the frame timer that moves, draws what changed, lights what the pointer is over and
// shows what it drew. A frame in which nothing changed draws and shows nothing.

#include <QPainter>
#include <cmath>
#include <optional>

#include "data/edicion.h"
#include "data/entradas.h"
#include "vcl_edition/animacion.h"
#include "vcl_edition/laberinto_plano.h"

using namespace laberinto;

namespace {

// The sign text above each door.
constexpr int kTextoPuertaArriba[7] = {0, 299, 103, 47, 21, 113, 263};
constexpr int kTextoMedia1[4] = {0, 53, 622, 53};
constexpr int kTextoMedia2[4] = {0, 88, 623, 44};

}  // namespace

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
  // The maze draws its words in Arial (its metric twin where Arial is not installed).
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(std::max(1, puntos));
  f.setBold(negrita);
  return f;
}

}  // namespace

void Tform9::dibujarTextos(QPainter& p) {
  const QColor negro(Qt::black);
  const QColor marino = platform::tcolor(ColorTextoRotulo);
  // On a frame that redraws part of the surface, a text whose rows lie outside that part
  // is not laid out at all.
  const QRect zona = p.hasClipping() ? p.clipBoundingRect().toAlignedRect() : QRect();
  auto fuera = [&](int y, int alto) { return zona.isValid() && (y + alto < zona.top() || y - 4 > zona.bottom()); };
  // A text placed by its sign's centre plus an offset, in black, then in navy one pixel up.
  auto rotulo = [&](const platform::ImageSprite* r, const QString& t, int dx, int dy) {
    if (!r || t.isEmpty()) return;
    const QFontMetrics fm = p.fontMetrics();
    const int y = TextoCentradoY(r, t, fm) + dy;
    if (fuera(y, fm.height())) return;
    const int x = TextoCentradoX(r, t, fm) + dx;
    escribir(p, x, y, t, negro);
    escribir(p, x, y - 1, t, marino);
  };
  const int a = AjusteFuente + 13;
  const int b = AjusteFuente + 12;
  p.setFont(fuente(a));
  rotulo(rotulos_.grandeHall, texto(42), -50, -19);
  rotulo(rotulos_.grandeHall, texto(88), -50, 2);
  rotulo(rotulos_.grandeHall, texto(42), 55, -19);
  rotulo(rotulos_.grandeHall, texto(44), 55, 2);
  p.setFont(fuente(b));
  rotulo(rotulos_.derechaArriba, texto(587), -3, -12);
  rotulo(rotulos_.derechaArriba, texto(588), -3, 5);
  p.setFont(fuente(a));
  rotulo(rotulos_.grandeArriba, texto(42), -55, -21);
  rotulo(rotulos_.grandeArriba, texto(88), -55, 2);
  rotulo(rotulos_.grandeArriba, texto(42), 50, -21);
  rotulo(rotulos_.grandeArriba, texto(44), 50, 2);
  for (int k : {1, 3, 2}) {
    rotulo(rotulos_.medias[k], texto(kTextoMedia1[k]), k == 2 ? 0 : 4, -6);
    rotulo(rotulos_.medias[k], texto(kTextoMedia2[k]), 0, 10);
  }
  rotulo(rotulos_.ladoDerecho, texto(79) + QLatin1Char(' ') + texto(2), 0, 0);
  rotulo(rotulos_.ladoIzquierdo, texto(79), 0, 0);
  for (int k = 1; k <= 6; ++k) rotulo(rotulos_.arriba[k], texto(kTextoPuertaArriba[k]), k == 1 ? 4 : 0, 0);
  rotulo(rotulos_.salida, texto(54), 0, -6);
  p.setFont(fuente(b));
  rotulo(rotulos_.menu, texto(6), 0, -6);
  p.setFont(fuente(a));
  rotulo(rotulos_.hall, texto(304), 0, 0);
  p.setFont(fuente(b));
  rotulo(rotulos_.estatuaIzq, texto(511), 3, -6);
  rotulo(rotulos_.estatuaDer, texto(511), 3, -6);

  p.setFont(fuente(AjusteFuente + 10));
  for (int k = 1; k <= 4; ++k)
    if (!fuera(285 + 12 * (k - 1), p.fontMetrics().height())) escribir(p, 567, 285 + 12 * (k - 1), LineasBocadillo[k], negro);

  if (TituloVisible && !fuera(556, 150)) {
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
  DXSpriteEngine->Draw(p);
  dibujarTextos(p);
  return cambiado;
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
  SobreMapa = RatonX <= Lupa->X && RatonY >= Lupa->Y;
  mano(SobreMapa);
  SobreLupa = dentro(Lupa);
  Lupa->setImage(Imagen(SobreLupa ? QStringLiteral("lupa2") : QStringLiteral("lupa")));
  mano(SobreLupa);
  SobreSalida = dentro(PuertaSalida);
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
