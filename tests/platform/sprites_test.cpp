// The picture collections' file format and the sprite engine.

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/coleccion.h"
#include "platform/sprites.h"
#include "support/nombre_caso.h"

namespace {

// Builds a picture of `patrones` frames laid side by side, each ancho by alto, frame k filled with
// `color.darker(100 + 50 * k)`: frame 0 is the colour itself and frame 1 is darker(150). For
// example, antorcha 4x5 with 3 frames gives a 12x5 image.
platform::ImagenColeccion imagen(const QString& nombre, QColor color, int ancho, int alto, int patrones = 1) {
  QImage img(ancho * patrones, alto, QImage::Format_ARGB32);
  for (int k = 0; k < patrones; ++k) {
    // Each frame gets its own painter, which ends when the loop body closes.
    QPainter p(&img);
    p.fillRect(QRect(k * ancho, 0, ancho, alto), color.darker(100 + 50 * k));
  }
  return {nombre, img, ancho, alto, {}, {}};
}

// Each test starts from a file the collection's own save wrote. bytes() and escribir() read and
// overwrite its raw bytes so damage can be applied between save and load.
class Coleccion : public ::testing::Test {
 protected:
  QString ruta() const { return dir.filePath(QStringLiteral("c.DXG")); }
  QByteArray bytes() const {
    QFile f(ruta());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  void escribir(const QByteArray& b) const {
    QFile f(ruta());
    f.open(QIODevice::WriteOnly);
    f.write(b);
  }
  void SetUp() override {
    // The damage cases below search for text this save writes, such as the count and the antorcha
    // line, so changing these two pictures changes what they hit.
    ASSERT_TRUE(platform::ColeccionImagenes::guardar(
        ruta(), {imagen(QStringLiteral("puertaB"), Qt::red, 8, 6), imagen(QStringLiteral("antorcha"), Qt::blue, 4, 5, 3)}));
  }
  QTemporaryDir dir;
};

TEST_F(Coleccion, SeLeeLoEscritoYLosNombresNoDistinguenMayusculas) {
  platform::ColeccionImagenes c;
  ASSERT_TRUE(c.cargar(ruta()));
  ASSERT_EQ(c.count(), 2);
  // The lookup is checked to ignore case and to give the very same entry for every spelling.
  const auto* a = c.find(QStringLiteral("puertab"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, c.find(QStringLiteral("PUERTAB")));
  // Read, not yet decoded: the size comes from the PNG's header.
  EXPECT_TRUE(a->imagen.isNull());
  EXPECT_EQ(a->size(), QSize(8, 6));
  // pintura() decodes on demand and gives the full 8x6 picture.
  EXPECT_EQ(a->pintura().size(), QSize(8, 6));
  EXPECT_EQ(QColor(a->pintura().pixel(3, 3)), QColor(Qt::red));
  const auto* t = c.find(QStringLiteral("Antorcha"));
  ASSERT_NE(t, nullptr);
  // Three patterns because the 12-pixel-wide image divides into 4-pixel frames.
  EXPECT_EQ(t->patrones(), 3);
  EXPECT_EQ(t->patron(1).size(), QSize(4, 5));
  // With three patterns, index 4 is expected to show the same frame as index 1.
  EXPECT_EQ(t->patron(4).pixel(0, 0), t->patron(1).pixel(0, 0));
  EXPECT_EQ(c.find(QStringLiteral("nada")), nullptr);
}

// The first picture's header with another bit depth, its checksum made right again: a
// header no PNG reader decodes, in a file whose chunks are all whole.
QByteArray ProfundidadImposible(QByteArray b) {
  // The bit depth is 12 bytes past the start of the chunk tag: 4 for the tag, 4 for the width, 4
  // for the height.
  const auto i = b.indexOf("IHDR");
  b[i + 12] = 3;  // bit depth 3
  // PNG's CRC-32 covers the tag and the 13 header bytes, 17 bytes from i, so a reader cannot
  // reject the chunk by its checksum.
  quint32 crc = 0xFFFFFFFFu;
  for (qsizetype k = i; k < i + 17; ++k) {
    crc ^= uchar(b[k]);
    for (int j = 0; j < 8; ++j) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  crc ^= 0xFFFFFFFFu;
  // The checksum is stored big-endian right after the header data.
  for (int j = 0; j < 4; ++j) b[i + 17 + j] = char(crc >> (24 - 8 * j));
  return b;
}

struct DanoSprite {
  const char* nombre;
  QByteArray (*aplicar)(QByteArray);
};
// Lets gtest print a case by its name in failure messages.
void PrintTo(const DanoSprite& d, std::ostream* os) { *os << d.nombre; }

class ColeccionDanada : public Coleccion, public ::testing::WithParamInterface<DanoSprite> {};

// Every kind of damage must fail the whole load, explain why, and leave no picture loaded.
TEST_P(ColeccionDanada, SeRechazaEnteraSinRomper) {
  escribir(GetParam().aplicar(bytes()));
  platform::ColeccionImagenes c;
  QString error;
  EXPECT_FALSE(c.cargar(ruta(), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(c.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sprites, ColeccionDanada,
    ::testing::Values(
        DanoSprite{"vacio", [](QByteArray) { return QByteArray(); }},
        DanoSprite{"cabecera_ajena", [](QByteArray b) { return b.replace("SENDARA-DXG 1", "PK\x03\x04 zip...."); }},
        DanoSprite{"cortado", [](QByteArray b) { return b.left(b.size() - 10); }},
        DanoSprite{"bytes_de_mas", [](QByteArray b) { return b + "x"; }},
        DanoSprite{"cuenta_enorme", [](QByteArray b) { return b.replace("\n2\n", "\n999999\n"); }},
        DanoSprite{"png_roto",
             [](QByteArray b) {
               const auto i = b.indexOf("\x89PNG");
               // Changes a byte inside the first PNG and breaks its signature's second byte.
               b[i + 20] = char(b[i + 20] ^ 0x55);
               b[i + 1] = 'X';
               return b;
             }},
        DanoSprite{"pixeles_cambiados",
             [](QByteArray b) {
               const auto i = b.indexOf("IDAT");
               // A byte of the compressed pixels changes while the chunk's stored CRC stays as it
               // was.
               b[i + 6] = char(b[i + 6] ^ 0x55);
               return b;
             }},
        DanoSprite{"cabecera_png_imposible", ProfundidadImposible},
        DanoSprite{"patron_que_no_divide", [](QByteArray b) { return b.replace("antorcha 4 5", "antorcha 5 5"); }}),
    NombrePorValor());

TEST_F(Coleccion, FicheroQueNoExiste) {
  platform::ColeccionImagenes c;
  EXPECT_FALSE(c.cargar(QStringLiteral("/no/existe.DXG")));
}

class Motor : public ::testing::Test {
 protected:
  platform::ImagenColeccion rojo = imagen(QStringLiteral("rojo"), Qt::red, 10, 10);
  platform::ImagenColeccion verde = imagen(QStringLiteral("verde"), Qt::green, 10, 10);
  platform::ImagenColeccion azul = imagen(QStringLiteral("azul"), Qt::blue, 10, 10);
  // A 100x80 surface. The three 10x10 solid pictures live as long as the fixture, since sprites
  // keep only a pointer to them.
  platform::SpriteEngine motor{100, 80};
  QImage pintar() {
    QImage img(100, 80, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    motor.Draw(p);
    return img;
  }
  // The sprite is created with the engine as its constructor argument, so pintar() and count() see
  // it.
  platform::ImageSprite* sprite(const platform::ImagenColeccion& i, double x, double y, int z) {
    auto* s = new platform::ImageSprite(&motor);
    s->setImage(&i);
    s->X = x;
    s->Y = y;
    s->setZ(z);
    return s;
  }
};

TEST_F(Motor, ZMayorEncimaYAIgualZElOrdenDeCreacion) {
  auto* a = sprite(rojo, 0, 0, 5);
  sprite(verde, 3, 5, 1);
  sprite(azul, 5, 0, 5);  // same Z as the red one, made later: over it
  QImage img = pintar();
  // (7,7) lies in red, green and blue. Blue shares red's Z and was made later, so it wins.
  EXPECT_EQ(QColor(img.pixel(7, 7)), QColor(Qt::blue));
  EXPECT_EQ(QColor(img.pixel(2, 7)), QColor(Qt::red));
  EXPECT_EQ(QColor(img.pixel(4, 7)), QColor(Qt::red));  // red over green
  // Changing Z takes effect at the next draw, with no other call.
  a->setZ(0);  // now under the green one
  img = pintar();
  EXPECT_EQ(QColor(img.pixel(6, 8)), QColor(Qt::blue));
  EXPECT_EQ(QColor(img.pixel(3, 3)), QColor(Qt::red));
  EXPECT_EQ(QColor(img.pixel(4, 7)), QColor(Qt::green));
}

TEST_F(Motor, ElDesplazamientoEsLaCamaraYLosMuertosSeVan) {
  auto* s = sprite(rojo, 500.25, -300.5, 0);
  motor.EngineX = -480;
  motor.EngineY = 320;
  QImage img = pintar();
  // 500.25 - 480 = 20.25 and -300.5 + 320 = 19.5, and both land on pixel 20.
  EXPECT_EQ(QColor(img.pixel(25, 24)), QColor(Qt::red));  // world (500.25, -300.5) drawn at (20, 20)
  EXPECT_EQ(QColor(img.pixel(19, 24)), QColor(Qt::black));
  s->Dead();
  // Dead() on the sprite only marks it. The engine's Dead() is what removes marked sprites.
  EXPECT_EQ(motor.count(), 1);
  motor.Dead();
  EXPECT_EQ(motor.count(), 0);
}

TEST_F(Motor, LaAnimacionRecorreLosPatronesYVuelveAlPrincipio) {
  const auto antorcha = imagen(QStringLiteral("antorcha"), Qt::yellow, 4, 4, 4);
  auto* s = sprite(antorcha, 0, 0, 0);
  s->AnimCount = 4;
  s->AnimLooped = true;
  s->AnimSpeed = 0.005;
  EXPECT_EQ(s->Width, 4);
  QList<int> vistos;
  for (int k = 0; k < 40; ++k) {
    // 28 ms × 0.005 = 0.14 patterns a move, so 40 moves advance 5.6 patterns: 0, 1, 2, 3, 0, then
    // 1.
    motor.Move(28);  // 0.14 patterns a frame
    if (vistos.isEmpty() || vistos.back() != s->patronActual()) vistos << s->patronActual();
  }
  EXPECT_EQ(vistos, (QList<int>{0, 1, 2, 3, 0, 1}));
}

TEST_F(Motor, ElFondoCubreLaSuperficieSiguiendoALaCamara) {
  auto* f = new platform::BackgroundSprite(&motor);
  const auto tesela = imagen(QStringLiteral("suelo"), Qt::white, 16, 16);
  f->setImage(&tesela);
  motor.EngineX = -1000.5;
  motor.EngineY = 733;
  const QImage img = pintar();
  // Corners and middle are checked with a negative, fractional camera, so the tiles must cover the
  // whole surface, not only the spaces between tile edges.
  for (QPoint p : {QPoint(0, 0), QPoint(99, 79), QPoint(50, 40)}) EXPECT_EQ(QColor(img.pixel(p)), QColor(Qt::white));
}

// A frame that draws only the part Cambios() names, over the frame before, is the frame a
// full draw gives, whatever changed.
TEST_F(Motor, DibujarSoloLoCambiadoDaElMismoFotograma) {
  auto* fondo = new platform::BackgroundSprite(&motor);
  const auto tesela = imagen(QStringLiteral("suelo"), Qt::darkGray, 16, 16);
  fondo->setImage(&tesela);
  // Z -5 keeps the background under every sprite.
  fondo->setZ(-5);
  const auto antorcha = imagen(QStringLiteral("antorcha"), Qt::yellow, 4, 4, 4);
  auto* a = sprite(rojo, 10, 10, 1);
  auto* b = sprite(verde, 15, 12, 2);
  auto* t = sprite(antorcha, 60, 40, 0);
  t->AnimCount = 4;
  t->AnimLooped = true;
  t->AnimSpeed = 0.005;
  platform::ImageSprite* c = nullptr;
  QImage parcial = pintar();
  EXPECT_EQ(motor.Cambios(), QRegion(0, 0, 100, 80));  // the first frame: everything

  struct Paso {
    const char* nombre;
    std::function<void()> hacer;
    QRegion esperada;  // empty: only checked to be drawn right
  };
  const Paso pasos[] = {
      {"nada", [] {}, QRegion()},
      {"mover", [&] { a->X += 3; }, QRegion(10, 10, 13, 10)},
      {"otra_imagen", [&] { b->setImage(&azul); }, QRegion(15, 12, 10, 10)},
      {"otra_z", [&] { a->setZ(3); }, QRegion(13, 10, 10, 10)},
      {"oculto", [&] { b->Visible = false; }, QRegion(15, 12, 10, 10)},
      {"nuevo", [&] { c = sprite(rojo, 30, 30, 4); }, QRegion(30, 30, 10, 10)},
      {"muerto", [&] { c->Dead(); motor.Dead(); }, QRegion(30, 30, 10, 10)},
      {"patron", [&] { for (int k = 0; k < 8; ++k) motor.Move(28); }, QRegion(60, 40, 4, 4)},
      {"medio_fuera", [&] { a->X = 95; }, QRegion(13, 10, 10, 10) + QRegion(95, 10, 5, 10)},
      {"siempre", [&] { a->RedibujarSiempre = true; }, QRegion(95, 10, 5, 10)},
      {"camara", [&] { motor.EngineX = 2; }, QRegion(0, 0, 100, 80)},
  };
  for (const Paso& paso : pasos) {
    paso.hacer();
    const QRegion cambiado = motor.Cambios();
    // Only "nada" expects an empty region; other empty expectations skip the region check.
    if (!paso.esperada.isEmpty() || std::string(paso.nombre) == "nada") {
      EXPECT_EQ(cambiado, paso.esperada) << paso.nombre;
    }
    // Repeats pintar()'s steps only inside the changed region: black first, then the sprites. The
    // result must equal a full draw.
    QPainter p(&parcial);
    p.setClipRegion(cambiado);
    for (const QRect& r : cambiado) p.fillRect(r, Qt::black);
    motor.Draw(p, cambiado);  // as the maze draws a frame
    p.end();
    EXPECT_EQ(parcial, pintar()) << paso.nombre;
  }
}

// Two changes far apart: a sprite between them, inside the box around both, is not drawn.
TEST_F(Motor, LoQueQuedaEntreDosCambiosLejanosNoSeDibuja) {
  // Counts DoDraw calls so the test can tell whether the engine drew the sprite at all.
  struct Contado : platform::ImageSprite {
    using ImageSprite::ImageSprite;
    int dibujos = 0;
    void DoDraw(QPainter& p, int x, int y) override {
      ++dibujos;
      ImageSprite::DoDraw(p, x, y);
    }
  };
  auto* medio = new Contado(&motor);
  medio->setImage(&azul);
  medio->X = 45;
  medio->Y = 35;
  QImage img(100, 80, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  // The two corners' bounding box covers the blue sprite at 45..54, 35..44, yet no single
  // rectangle touches it, so zero draws shows each rectangle is tested on its own.
  const QRegion partes = QRegion(0, 0, 10, 10) + QRegion(90, 70, 10, 10);
  p.setClipRegion(partes);
  motor.Draw(p, partes);
  EXPECT_EQ(medio->dibujos, 0);
  // A 2x2 rectangle inside the sprite makes it draw exactly once.
  p.setClipRegion(partes + QRegion(50, 40, 2, 2));
  motor.Draw(p, partes + QRegion(50, 40, 2, 2));
  EXPECT_EQ(medio->dibujos, 1);
}

TEST(SuperficieSprites, SeEscalaConFranjasYElPunteroSeTraduce) {
  platform::SuperficieSprites s(nullptr, 1024, 768);
  // Scale 1080/768 = 1.40625 gives 1440 wide, with (1920 - 1440)/2 = 240 on each side. The centre
  // (960,540) maps back to ((960-240)/1.40625, 540/1.40625) = (512,384).
  s.resize(1920, 1080);  // wider than 4:3: bands left and right
  EXPECT_EQ(s.areaDibujo(), QRect(240, 0, 1440, 1080));
  EXPECT_EQ(s.aSuperficie(QPointF(240, 0)), QPoint(0, 0));
  EXPECT_EQ(s.aSuperficie(QPointF(960, 540)), QPoint(512, 384));
  s.resize(800, 800);  // taller: bands above and below
  // Scale 800/1024 = 0.78125 gives 600 high, with a 100-pixel band above and below.
  EXPECT_EQ(s.areaDibujo(), QRect(0, 100, 800, 600));
  EXPECT_EQ(s.aSuperficie(QPointF(400, 400)), QPoint(512, 384));
}

}  // namespace
