// The maze's frame: the pointer, the sign texts and the bubble's lines over the sprites,
// and the frame timer that moves, draws, lights what the pointer is over and flips.

#include <QPainter>
#include <cmath>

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
  // A text placed by its sign's centre plus an offset, in black, then in navy one pixel up.
  auto rotulo = [&](const platform::ImageSprite* r, const QString& t, int dx, int dy) {
    if (!r || t.isEmpty()) return;
    const QFontMetrics fm = p.fontMetrics();
    const int x = TextoCentradoX(r, t, fm) + dx;
    const int y = TextoCentradoY(r, t, fm) + dy;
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
  for (int k = 1; k <= 4; ++k) escribir(p, 567, 285 + 12 * (k - 1), LineasBocadillo[k], negro);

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

void Tform9::DXTimerTimer() {
  if (!DXDraw->CanDraw() || !Jugador) return;
  DXSpriteEngine->Move(CuentaMovimiento);
  DXSpriteEngine->Dead();
  QImage& superficie = DXDraw->Surface();
  superficie.fill(Qt::black);
  {
    QPainter p(&superficie);
    DXSpriteEngine->Draw(p);
    RatonX = redondear(Jugador->X) + CursorX() - kFiguraPantallaX;
    RatonY = redondear(Jugador->Y) + CursorY() - kFiguraPantallaY;
    DistanciaX = std::abs(CursorX() - 512);
    DistanciaY = std::abs(CursorY() - 384);
    dibujarTextos(p);
  }
  if (Introduccion) {
    DXDraw->Flip();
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
  if (!algoEncima) DXDraw->setCursor(Qt::ArrowCursor);
  auto dentro = [](const platform::ImageSprite* s) {
    return s && RatonX >= s->X && RatonX <= s->X + s->Width && RatonY >= s->Y && RatonY <= s->Y + s->Height;
  };
  SobreMapa = RatonX <= Lupa->X && RatonY >= Lupa->Y;
  if (SobreMapa) DXDraw->setCursor(Qt::PointingHandCursor);
  SobreLupa = dentro(Lupa);
  Lupa->setImage(Imagen(SobreLupa ? QStringLiteral("lupa2") : QStringLiteral("lupa")));
  if (SobreLupa) DXDraw->setCursor(Qt::PointingHandCursor);
  SobreSalida = dentro(PuertaSalida);
  PuertaSalida->setImage(Imagen(SobreSalida ? QStringLiteral("puertaS2") : QStringLiteral("puertaS")));
  if (SobreSalida) DXDraw->setCursor(Qt::PointingHandCursor);
  const auto* encima = Imagen(QStringLiteral("puerta22"));
  auto puerta = [&](platform::ImageSprite* s, bool& sobre, const char* propia) {
    sobre = dentro(s);
    s->setImage(sobre ? encima : Imagen2(QLatin1String(propia)));
    if (sobre) DXDraw->setCursor(Qt::PointingHandCursor);
  };
  for (int k = 1; k <= 3; ++k) puerta(PuertasMedia[k], SobrePuertaMedia[k], "puertaB");
  for (int k = 1; k <= 6; ++k) puerta(PuertasArriba[k], SobrePuertaArriba[k], "puertab");
  if (PuertaCruzada) abrirPuertaCruzada();
  DXDraw->Flip();
}
