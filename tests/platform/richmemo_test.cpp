// The rich memo: lines as blocks, the default format of added lines, the search that
// ignores case, and colour and bold on a range.

#include <gtest/gtest.h>

#include "platform/richmemo.h"

using platform::RichMemo;

namespace {

struct Memo : ::testing::Test {
  Memo() {
    m.resize(300, 200);
    for (const char* l : {"Grado en Medicina", "", "Perfil del Alumno", "salidas PROFESIONALES"})
      m.addLine(QString::fromUtf8(l));
  }
  RichMemo m;
};

}  // namespace

TEST_F(Memo, CadaLineaEsUnBloqueYVaciarLasQuitaTodas) {
  ASSERT_EQ(m.lineCount(), 4);
  EXPECT_EQ(m.line(0), QStringLiteral("Grado en Medicina"));
  EXPECT_EQ(m.line(1), QString());
  EXPECT_EQ(m.line(3), QStringLiteral("salidas PROFESIONALES"));
  EXPECT_EQ(m.line(4), QString());
  EXPECT_EQ(m.document()->blockCount(), 4);
  EXPECT_TRUE(m.isReadOnly());
  m.clearLines();
  EXPECT_EQ(m.lineCount(), 0);
  EXPECT_EQ(m.textLength(), 0);
  m.addLine(QStringLiteral("otra"));
  EXPECT_EQ(m.document()->blockCount(), 1);
  EXPECT_EQ(m.line(0), QStringLiteral("otra"));
  // Cleared by the editor itself, and a memo whose only line is empty.
  m.clear();
  EXPECT_EQ(m.lineCount(), 0);
  m.addLine(QString());
  EXPECT_EQ(m.lineCount(), 1);
  m.addLine(QStringLiteral("b"));
  EXPECT_EQ(m.lineCount(), 2);
  EXPECT_EQ(m.line(1), QStringLiteral("b"));
}

TEST_F(Memo, ElFormatoDeUnRangoNoPasaALasLineasAnadidasDespues) {
  m.clearLines();
  m.setFontSize(9);
  m.addLine(QStringLiteral("Titulo"));
  m.setAttributes(0, 6, Qt::red, true);
  m.addLine(QStringLiteral("cuerpo"));
  EXPECT_EQ(m.colorAt(0), QColor(Qt::red));
  EXPECT_TRUE(m.boldAt(5));
  // The second line starts after the line break at 6.
  EXPECT_EQ(m.colorAt(7), QColor(Qt::black));
  EXPECT_FALSE(m.boldAt(7));
  QTextCursor c(m.document());
  c.setPosition(8);
  EXPECT_EQ(c.charFormat().fontPointSize(), 9);
}

TEST_F(Memo, BuscaDesdeUnaPosicionSinDistinguirMayusculas) {
  // "Grado en Medicina" (17) + break, "" + break: line 2 starts at 19.
  EXPECT_EQ(m.find(QStringLiteral("perfil")), 19);
  EXPECT_EQ(m.find(QStringLiteral("PERFIL"), 20), -1);
  EXPECT_EQ(m.find(QStringLiteral("Salidas Profesionales")), 37);
  EXPECT_EQ(m.find(QStringLiteral("medicina"), 0), 9);
  EXPECT_EQ(m.find(QStringLiteral("nada")), -1);
  EXPECT_EQ(m.find(QString()), -1);
  EXPECT_EQ(m.find(QStringLiteral("a"), m.textLength()), -1);
}

TEST_F(Memo, ColorYNegritaSoloEnElRangoYLaSeleccionSeMueve) {
  m.setAttributes(19, 6, Qt::red, true);
  EXPECT_EQ(m.colorAt(18), QColor(Qt::black));
  EXPECT_TRUE(m.boldAt(19));
  EXPECT_TRUE(m.boldAt(24));
  EXPECT_FALSE(m.boldAt(25));
  // A range past the end stops at it; a range that starts past it does nothing.
  m.setAttributes(m.textLength() - 2, 50, Qt::blue, false);
  EXPECT_EQ(m.colorAt(m.textLength() - 1), QColor(Qt::blue));
  m.setAttributes(m.textLength() + 3, 2, Qt::green, true);
  m.setSelStart(19);
  m.setSelLength(6);
  EXPECT_EQ(m.selStart(), 19);
  EXPECT_EQ(m.selLength(), 6);
  EXPECT_EQ(m.textCursor().selectedText(), QStringLiteral("Perfil"));
  m.setSelLength(0);
  m.setSelStart(0);
  EXPECT_EQ(m.selStart(), 0);
  EXPECT_EQ(m.selLength(), 0);
}
