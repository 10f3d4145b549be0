// Hints as speech bubbles: the bubble's shape drawn on a retained canvas, its size for
// short and long texts, and the application-wide switch from tool tips to bubbles.

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/bocadillo.h"
#include "platform/label.h"
#include "support/ventanas.h"

namespace {

QRgb pixel(const QImage& img, int x, int y) { return img.pixel(x, y); }
bool transparente(const QImage& img, int x, int y) { return qAlpha(img.pixel(x, y)) == 0; }

TEST(Bocadillo, UnaPalabraDibujaLaCajaBajoLaFranjaYElPicoEntre18y33) {
  platform::TMonHint h;
  const QRect r = platform::TMonHint::CalcHintRect(1000, QStringLiteral("Hola"), h.font());
  const QFontMetrics fm(h.font());
  // The text's width (a pixel more where the last glyph overhangs) plus 4, plus 10.
  EXPECT_GE(r.width(), fm.horizontalAdvance(QStringLiteral("Hola")) + 4 + 10);
  EXPECT_LE(r.width(), fm.horizontalAdvance(QStringLiteral("Hola")) + 4 + 10 + 1);
  EXPECT_EQ(r.height(), fm.height() + 4 + 30);
  h.ActivateHintData(QRect(QPoint(100, 100), r.size()), QStringLiteral("Hola"));
  const QImage img = h.rendered();
  ASSERT_EQ(img.size(), r.size());

  // The strip above the box is empty but for the pointer.
  for (int x : {0, 5, 15, 36, r.width() - 1}) EXPECT_TRUE(transparente(img, x, 10)) << x;
  EXPECT_FALSE(transparente(img, 23, 4));
  EXPECT_FALSE(transparente(img, 25, 15));
  EXPECT_FALSE(transparente(img, 19, 19));
  EXPECT_FALSE(transparente(img, 32, 19));
  // Rounded corners: the box's corners are outside the shape.
  EXPECT_TRUE(transparente(img, 0, 20));
  EXPECT_TRUE(transparente(img, r.width() - 1, r.height() - 1));
  // The frame: light grey outside, dark grey inside it, then the hint colour.
  const int medio = 20 + (r.height() - 20) / 2;
  EXPECT_EQ(pixel(img, 0, medio), qRgb(0xA0, 0xA0, 0xA0));
  EXPECT_EQ(pixel(img, 1, medio), qRgb(0x60, 0x60, 0x60));
  EXPECT_EQ(pixel(img, r.width() - 1, medio), qRgb(0xA0, 0xA0, 0xA0));
  EXPECT_EQ(pixel(img, r.width() / 2, 24), QToolTip::palette().color(QPalette::ToolTipBase).rgb());
}

TEST(Bocadillo, UnTextoLargoSeParteEnLineasDeComoMucho300Pixeles) {
  const QString largo = QStringLiteral("Pulsa aquí para ver todos los grados universitarios de la rama que elijas, "
                                       "con sus notas de corte y las universidades que los imparten");
  const QFont f = QToolTip::font();
  const QRect r = platform::TMonHint::CalcHintRect(50, largo, f);
  const QFontMetrics fm(f);
  EXPECT_LE(r.width(), platform::TMonHint::kAnchoMaximo + 14);
  EXPECT_GT(r.width(), platform::TMonHint::kAnchoMaximo / 2);
  EXPECT_GE(r.height(), 2 * fm.lineSpacing() + 30);
}

class Bocadillos : public PruebaDeVentanas {
 protected:
  void TearDown() override {
    platform::QuitarBocadillos();
    PruebaDeVentanas::TearDown();
  }
  static void pista(QWidget* w) {
    const QPoint p(5, 5);
    QHelpEvent e(QEvent::ToolTip, p, w->mapToGlobal(p));
    QApplication::sendEvent(w, &e);
  }
};

TEST_F(Bocadillos, InstaladosCadaPistaSaleEnBocadilloYSeVaSola) {
  QWidget ventana;
  ventana.resize(300, 200);
  auto* etiqueta = new platform::Label(&ventana);
  etiqueta->setGeometry(10, 10, 100, 20);
  etiqueta->setHint(QStringLiteral("Grados & notas"));
  ventana.show();

  platform::InstalarBocadillos();
  pista(etiqueta);
  platform::TMonHint* b = platform::BocadilloVisible();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->texto(), QStringLiteral("Grados & notas"));  // the hint's text, not its markup
  EXPECT_FALSE(QToolTip::isVisible());
  b->grab();  // painted
  EXPECT_EQ(platform::App::instancia().pausaPistas(), 400);

  // A click takes it away; the next one goes after two and a half seconds.
  QMouseEvent clic(QEvent::MouseButtonPress, QPointF(5, 5), etiqueta->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(etiqueta, &clic);
  EXPECT_EQ(platform::BocadilloVisible(), nullptr);
  pista(etiqueta);
  ASSERT_NE(platform::BocadilloVisible(), nullptr);
  avanzar(2400);
  EXPECT_NE(platform::BocadilloVisible(), nullptr);
  avanzar(200);
  EXPECT_EQ(platform::BocadilloVisible(), nullptr);

  // Without a hint nothing shows; once taken away, hints are plain tool tips again.
  QLabel sinPista(&ventana);
  pista(&sinPista);
  EXPECT_EQ(platform::BocadilloVisible(), nullptr);
  platform::QuitarBocadillos();
  pista(etiqueta);
  EXPECT_EQ(platform::BocadilloVisible(), nullptr);
}

}  // namespace
