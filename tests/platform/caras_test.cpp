// The program's faces: each name draws the installed face that stands in for it (the
// Debian packages fonts-liberation and fonts-dejavu-core), as the test program's start
// installs them like the programs' starts do.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>

#include "platform/fuentes.h"

namespace {

TEST(Caras, CadaNombreDibujaSuCaraInstalada) {
  struct Caso {
    const QString& cara;
    const char* dibujada;
    bool fija;
  };
  for (const Caso& c : {Caso{platform::CaraSerif, "Liberation Serif", false},
                        Caso{platform::CaraMonoespaciada, "Liberation Mono", true},
                        Caso{platform::CaraSans, "Liberation Sans", false},
                        Caso{platform::CaraVentanas, "DejaVu Sans", false}}) {
    SCOPED_TRACE(c.cara.toStdString());
    const QFontInfo info(QFont(c.cara, 10));
    EXPECT_EQ(info.family(), QString::fromLatin1(c.dibujada));
    EXPECT_EQ(info.fixedPitch(), c.fija);
  }
}

// Without the face itself, fontconfig would take a calligraphic italic for it: the help
// texts are drawn upright.
TEST(Caras, LaManuscritaEsDerecha) {
  const QFontInfo info(QFont(platform::CaraManuscrita, 10));
  EXPECT_EQ(info.style(), QFont::StyleNormal) << info.family().toStdString();
}

}  // namespace
