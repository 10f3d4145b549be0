// The maze's sprites: the picture lookups, the tiled background, every wall, door, statue,
// sign and torch placed at its start, and the target ring's shrinking pictures.

#include <QPainter>

#include "vcl_edition/animacion.h"
#include "vcl_edition/laberinto_plano.h"

using namespace laberinto;

// Returns null when ImageList is absent; otherwise the lookup goes by name to ImageList, while
// Imagen2 below does the same with ImageList2.
const platform::ImagenColeccion* Tform9::Imagen(const QString& nombre) const {
  return ImageList ? ImageList->find(nombre) : nullptr;
}

const platform::ImagenColeccion* Tform9::Imagen2(const QString& nombre) const {
  return ImageList2 ? ImageList2->find(nombre) : nullptr;
}

// Gives an empty QString when the sprite is null or has no picture, so callers can compare names
// without checking either case.
QString Tform9::NombreImagen(const platform::ImageSprite* s) {
  return s && s->Image() ? s->Image()->nombre : QString();
}

// The black fill comes first, so a missing or empty picture still leaves a black background. The
// early return also keeps the loops from stepping by zero and never ending.
void Tform9::MosaicoFondo(QImage& destino, const QImage& imagen) {
  destino.fill(Qt::black);
  if (imagen.isNull() || imagen.width() <= 0 || imagen.height() <= 0) return;
  QPainter p(&destino);
  // Tiles start at 0,0 and the last row and column may overhang and be clipped. For example, a
  // 100-wide tile on a 250-wide target is drawn at x = 0, 100 and 200.
  for (int y = 0; y < destino.height(); y += imagen.height())
    for (int x = 0; x < destino.width(); x += imagen.width()) p.drawImage(x, y, imagen);
}

platform::ImageSprite* Tform9::poner(const platform::ImagenColeccion* imagen, double x, double y, int z) {
  auto* s = new platform::ImageSprite(DXSpriteEngine);
  s->setImage(imagen);
  // Design coordinates become world coordinates at two thirds, computed in double. For example, x
  // = -1125 gives -750 and y = -1462 gives about -974.67.
  s->X = x / 3 * 2;
  s->Y = y / 3 * 2;
  s->setZ(z);
  return s;
}

platform::ImageSprite* Tform9::PonerSprite(const QString& nombre, double x, double y, int z) {
  return poner(Imagen(nombre), x, y, z);
}

platform::ImageSprite* Tform9::PonerSprite2(const QString& nombre, double x, double y, int z) {
  return poner(Imagen2(nombre), x, y, z);
}

TRotuloSprite* Tform9::PonerRotulo(const QString& nombre, double x, double y, int z, int puntos,
                                   std::initializer_list<TRotuloSprite::Texto> textos) {
  auto* s = new TRotuloSprite(DXSpriteEngine, this, puntos);
  s->setImage(Imagen2(nombre));
  s->X = x / 3 * 2;
  s->Y = y / 3 * 2;
  s->setZ(z);
  for (const TRotuloSprite::Texto& t : textos)
    if (!t.texto.isEmpty()) s->Textos << t;
  todosLosRotulos_ << s;
  return s;
}

void Tform9::crearSprites() {
  // Clearing the engine first lets a second call rebuild the scene instead of stacking sprites.
  // The background's z of -2 keeps it below the side walls at -1.
  DXSpriteEngine->clear();
  auto* fondo = new platform::BackgroundSprite(DXSpriteEngine);
  fondo->setImage(Imagen2(QStringLiteral("background")));
  fondo->setZ(-2);

  Jugador = new TPlayerSprite(DXSpriteEngine, this);
  Jugador->setImage(Imagen(QStringLiteral("mandown01")));
  Jugador->X = 20;
  Jugador->Y = 10;
  Jugador->setZ(kZFigura);

  using P = std::pair<int, int>;
  // Returns the last sprite placed, or nullptr for an empty list. That is how ParedArriba and
  // ParedMedia keep the single piece they are built from.
  auto fila = [this](const char* nombre, int z, std::initializer_list<P> lugares) {
    platform::ImageSprite* ultimo = nullptr;
    for (const P& l : lugares) ultimo = PonerSprite2(QLatin1String(nombre), l.first, l.second, z);
    return ultimo;
  };
  // The walls, row by row from the top.
  fila("paredEx", 0, {{68, -1462}, {-1125, -1462}, {1250, -1462}});
  fila("lateral1", 5, {{-1249, -1462}, {130, -1462}, {1457, -1462}});
  fila("lateral2", -1, {{-1249, -1043}, {1457, -1043}});
  fila("lateral2", 4, {{130, -1195}});
  fila("paredUp", 4, {{-868, -1462}});
  ParedArriba = fila("paredUp", 4, {{325, -1462}});
  fila("pared", 0, {{-868, -1332}, {325, -1332}});

  fila("paredEx", 0, {{68, -939}, {-1125, -939}, {-1382, -939}, {1261, -939}, {1518, -939}});
  fila("lateral1", 5, {{-1470, -939}, {-770, -939}, {990, -939}});
  fila("lateral2", -1, {{-1470, -520}, {-770, -520}, {990, -520}});
  fila("lateralPaso", 4, {{68, -939}});
  ParedMedia = fila("paredUp", 4, {{-868, -939}});
  fila("paredUp", 4, {{325, -939}});
  fila("pared", 0, {{-868, -809}, {325, -809}});

  fila("paredEx", 3, {{-1171, -416}, {-914, -416}, {-657, -416}, {536, -416}, {793, -416}, {1050, -416}, {1307, -416},
                      {1564, -416}});
  fila("lateral1", 5, {{-430, -416}, {400, -416}});
  fila("lateral2", -1, {{-430, 3}, {400, 3}});
  fila("paredUp", 4, {{-400, -415}});
  fila("pared", 0, {{-400, -285}});

  fila("paredEx", 4, {{-1284, 107}, {-1027, 107}, {-770, 107}, {-513, 107}, {-256, 107}, {1, 107}, {258, 107},
                      {515, 107}, {772, 107}});

  // The door tables are read from index 1. Their index 0 holds a filler value that no loop here
  // touches.
  for (int k = 1; k <= 3; ++k) PuertasMedia[k] = PonerSprite2(QStringLiteral("puertaB"), kPuertasMediaX[k], kPuertasMediaY, 2);
  fila("faraon1", 4, {{-1070, -680}, {600, -150}});
  fila("faraon2", 4, {{1280, -750}, {-750, -220}});
  for (int k = 1; k <= 6; ++k)
    PuertasArriba[k] = PonerSprite2(QStringLiteral("puertab"), kPuertasArribaX[k], kPuertasArribaY, 2);

  // The signs, with their words: size A is 13 points over AjusteFuente, size B 12.
  constexpr int a = 13;
  constexpr int b = 12;
  // Emptied before the signs are added, because PonerRotulo appends and a rebuild would otherwise
  // keep the old signs.
  todosLosRotulos_.clear();
  PonerRotulo(QStringLiteral("rotulos"), -17, -1207, 6, a,
              {{texto(42), -55, -21}, {texto(88), -55, 2}, {texto(42), 50, -21}, {texto(44), 50, 2}});
  PonerRotulo(QStringLiteral("rotulos"), -160, -470, 5, a,
              {{texto(42), -50, -19}, {texto(88), -50, 2}, {texto(42), 55, -19}, {texto(44), 55, 2}});
  PonerRotulo(QStringLiteral("rotulo1"), -340, 70, 5, a, {{texto(54), 0, -6}});
  PonerRotulo(QStringLiteral("rotulo1"), 855, -700, 5, b, {{texto(511), 3, -6}});
  PonerRotulo(QStringLiteral("rotulo2"), 380, 70, 5, b, {{texto(6), 0, -6}});
  PonerRotulo(QStringLiteral("rotulo2"), -610, -700, 6, b, {{texto(511), 3, -6}});
  PonerRotulo(QStringLiteral("rotulo2"), 1090, -990, 7, b, {{texto(587), -3, -12}, {texto(588), -3, 5}});

  Lupa = PonerSprite(QStringLiteral("lupa"), -200, -1127, 3);
  MarcoMapa = PonerSprite2(QStringLiteral("zoomC"), -200, -1127, 3);
  Diana = PonerSprite(QStringLiteral("diana"), -200, -1127, 5);
  PuertaSalida = PonerSprite(QStringLiteral("puertaS"), -200, -1187, -1);

  for (int k = 1; k <= 6; ++k)
    PonerRotulo(QStringLiteral("tabla1"), kRotulosArribaX[k], -1385, 5, a,
                {{texto(kTextoPuertaArriba[k]), k == 1 ? 4 : 0, 0}});
  for (int k = 1; k <= 3; ++k)
    PonerRotulo(QStringLiteral("tabla1"), kRotulosMediaX[k], -855, 5, a,
                {{texto(kTextoMedia1[k]), k == 2 ? 0 : 4, -6}, {texto(kTextoMedia2[k]), 0, 10}});
  PonerRotulo(QStringLiteral("tabla1"), -530, -850, 5, a, {{texto(79), 0, 0}});
  // The right-hand sign joins two texts with a space in a single line, rather than placing them as
  // two separate texts.
  PonerRotulo(QStringLiteral("tabla1"), 667, -850, 5, a, {{texto(79) + QLatin1Char(' ') + texto(2), 0, 0}});
  PonerRotulo(QStringLiteral("tabla1"), -60, -340, 5, a, {{texto(304), 0, 0}});

  Bocadillo = new TBocadilloSprite(DXSpriteEngine);
  Bocadillo->setImage(Imagen2(QStringLiteral("bocadillo")));
  // The bubble is built by hand with the same two-thirds scaling as poner, so 1030 becomes about
  // 686.67.
  Bocadillo->X = 1030. / 3 * 2;
  Bocadillo->Y = -1376. / 3 * 2;
  Bocadillo->setZ(8);
  Banda = PonerSprite2(QStringLiteral("zoom"), -1700, -1700, 3);

  // Unlike every other sprite here, the torches are placed at these values as they stand, without
  // the two-thirds scaling.
  const double antorchas[6][2] = {{-300, -250}, {370, -250}, {-400, -600}, {410, -600}, {-380, -950}, {410, -950}};
  for (const auto& a : antorchas) {
    auto* t = new TPlayer(DXSpriteEngine);
    t->setImage(Imagen2(QStringLiteral("antorcha")));
    t->X = a[0];
    t->Y = a[1];
    t->setZ(6);
    // The animation runs over all of the picture's patterns and loops. When the picture is not
    // found, the count is 0.
    t->AnimCount = t->Image() ? t->Image()->patrones() : 0;
    t->AnimLooped = true;
    t->AnimSpeed = 0.005;
  }
}

void TSeleccionSprite::Dibujar(QPainter& p, int x, int y) { ImageSprite::DoDraw(p, x, y); }

void TSeleccionSprite::Vivir() {
  static const char* const anillos[] = {"circ1", "circ2", "circ3", "circ4", "circ5", "circ6"};
  // The picture changes only at 110, 120, …, 160, each mapping to circ1–circ6. For example, (140 -
  // 110) / 10 = 3 gives "circ4". A counter that is not a multiple of 5 never lands on these
  // values.
  if (ContadorAnillo >= 110 && ContadorAnillo <= 160 && ContadorAnillo % 10 == 0)
    setImage(laberinto_->Imagen(QLatin1String(anillos[(ContadorAnillo - 110) / 10])));
  // Each call adds 5, so every picture stays for two calls. From 110, the ring dies on the twelfth
  // call, when the counter reaches 170.
  ContadorAnillo += 5;
  // Uses >= rather than equality, so a counter that starts at or above 170 also ends the ring and
  // clears AnilloVivo on its first call.
  if (ContadorAnillo >= 170) {
    Dead();
    AnilloVivo = false;
  }
}
