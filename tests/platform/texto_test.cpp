#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "platform/tabla.h"
#include "platform/texto.h"

using namespace platform;

TEST(Texto, CortarBytesNuncaParteUnCaracter) {
  struct Caso {
    const char* texto;
    int bytes;
    const char* esperado;
  } casos[] = {
      {"Sí", 2, "S"},            // the accented letter would need bytes 2 and 3
      {"Sí", 3, "Sí"},
      {"abc", 0, ""},
      {"abc", 10, "abc"},
      {"ñññ", 5, "ññ"},
      {"a€b", 3, "a"},           // three-byte character
      {"a€b", 4, "a€"},
      {"x😀", 4, "x"},           // a surrogate pair is one character of four bytes
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CortarBytes(QString::fromUtf8(c.texto), c.bytes), QString::fromUtf8(c.esperado))
        << c.texto << " / " << c.bytes;
  EXPECT_EQ(BytesUtf8(QString::fromUtf8("añ€😀")), 1 + 2 + 3 + 4);
}

TEST(Texto, TextoConCapacidadGuardaLoQueCabe) {
  Texto<5> t;
  t = QString::fromUtf8("abcdé");  // 6 bytes
  EXPECT_EQ(t.str(), QStringLiteral("abcd"));
  t = QStringLiteral("ab");
  EXPECT_EQ(t.str(), QStringLiteral("ab"));
}

TEST(Texto, LosRecortesQuitanTodoControlYBlanco) {
  const QString s = QStringLiteral("\t\x01 hola \r\n");
  EXPECT_EQ(TrimPas(s), QStringLiteral("hola"));
  EXPECT_EQ(TrimLeftPas(s), QStringLiteral("hola \r\n"));
  EXPECT_EQ(TrimRightPas(s), QStringLiteral("\t\x01 hola"));
  // A no-break space is not a blank.
  EXPECT_EQ(TrimPas(QString(QChar(0xA0)) + QStringLiteral("x")), QString(QChar(0xA0)) + QStringLiteral("x"));
  EXPECT_EQ(CopyPas(QStringLiteral("abcdef"), 3, 2), QStringLiteral("cd"));
  EXPECT_EQ(CopyPas(QStringLiteral("abc"), 5, 2), QString());
  EXPECT_EQ(CopyPas(QStringLiteral("abc"), 2, 99), QStringLiteral("bc"));
}

TEST(Texto, NumerosEnLocaleC) {
  EXPECT_EQ(EnteroC(QStringLiteral(" 42 ")), 42);
  EXPECT_EQ(EnteroC(QStringLiteral("-7")), -7);
  EXPECT_FALSE(EnteroC(QStringLiteral("4a")).has_value());
  EXPECT_FALSE(EnteroC(QString()).has_value());
  EXPECT_DOUBLE_EQ(*RealC(QStringLiteral("6.5")), 6.5);
  EXPECT_FALSE(RealC(QStringLiteral("6,5")).has_value());
}

// The integer reader takes a short path for plain digits; whatever the text, it answers as
// the C locale's parser does after a trim.
TEST(Texto, EnteroCRespondeComoElLocaleC) {
  const QString casos[] = {
      "0", "7", "-7", "007", "-0", " \t12\r\n", "999999999", "-999999999", "1000000000", "2147483647",
      "2147483648", "-2147483648", "-2147483649", "+5", "- 5", "1 2", "1,000", "1.0", "1e3", "0x1F", "", " ",
      "-", "--1", "12a", "a12", QString::fromUtf8("\u0663"), QString(QChar(0xA0)) + "5", "5" + QString(QChar(0xA0)),
  };
  for (const QString& c : casos) {
    bool ok = false;
    const int v = QLocale::c().toInt(TrimPas(c), &ok);
    EXPECT_EQ(EnteroC(c), ok ? std::optional<int>(v) : std::nullopt) << c.toStdString();
    // The same text as Latin-1 bytes reads alike.
    const QByteArray latin1 = c.toLatin1();
    if (QString::fromLatin1(latin1) == c) EXPECT_EQ(EnteroC(QByteArrayView(latin1)), EnteroC(c)) << c.toStdString();
  }
}

TEST(Texto, RedondeoALaParEnLasMitades) {
  EXPECT_EQ(Redondear(46.5), 46);
  EXPECT_EQ(Redondear(47.5), 48);
  EXPECT_EQ(Redondear(-0.5), 0);
  EXPECT_EQ(Redondear(249.9), 250);
}

TEST(Texto, LineasCrudasConTodosLosFinalesDeLinea) {
  QTemporaryDir dir;
  struct Caso {
    QByteArray bytes;
    QList<QByteArray> lineas;
  } casos[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},               // no final line end
      {"a\rb\r\nc", {"a", "b", "c"}},     // a lone CR ends a line
      {"a\r\n\r\nb", {"a", "", "b"}},      // an empty line in the middle stays
      {"", {}},
      {"\r\n", {""}},
      {"\xe1\xf1\r\n", {"\xe1\xf1"}},     // bytes as they stand
  };
  for (const Caso& c : casos) {
    QFile f(dir.filePath("x"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    f.close();
    const auto r = LeerLineasCrudas(f.fileName(), 100);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, c.lineas) << c.bytes.toStdString();
  }
  EXPECT_FALSE(LeerLineasCrudas(dir.filePath("no-existe"), 10).has_value());
}

TEST(Texto, LineasCrudasSeParanEnElLimiteConCualquierFinal) {
  QTemporaryDir dir;
  // Empty lines end with nothing but their line end: the bound holds for them too.
  for (const QByteArray linea : {"linea\r\n", "\r\n", "\r", "\n", "linea\r", ""}) {
    QFile f(dir.filePath("x"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int i = 0; i < 1200; ++i) f.write(linea.isEmpty() ? QByteArray(i % 2 ? "\r\n" : "a\r") : linea);
    f.close();
    const auto r = LeerLineasCrudas(f.fileName(), 1100);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->size(), 1100) << linea.toStdString();
  }
}

// A file larger than the largest piece read at once: a line runs across two pieces and
// a CR LF is split between them.
TEST(Texto, LineasCrudasEnteraEntreDosPiezas) {
  QTemporaryDir dir;
  QFile f(dir.filePath("x"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  const QByteArray larga((1 << 20) - 1, 'a');  // the CR is the piece's last byte, the LF the next one's first
  const QByteArray cruza((1 << 20) + 10, 'b');
  f.write(larga + "\r\n" + "c\r" + cruza + "\nd");
  f.close();
  const auto r = LeerLineasCrudas(f.fileName(), 100);
  ASSERT_TRUE(r.has_value());
  ASSERT_EQ(r->size(), 4);
  EXPECT_EQ(r->at(0), larga);
  EXPECT_EQ(r->at(1), "c");
  EXPECT_EQ(r->at(2), cruza);
  EXPECT_EQ(r->at(3), "d");
  const auto v = LeerLineasVistas(f.fileName(), 2);
  ASSERT_TRUE(v.has_value());
  ASSERT_EQ(v->size(), 2);
  EXPECT_EQ(v->at(1), "c");
}

TEST(TablaDeathTest, IndiceFueraDeLimitesTerminaNombrandoLaTabla) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Tabla<int, 1, 3> t;
  t.nombrar("Prueba");
  t[3] = 5;
  EXPECT_EQ(t[3], 5);
  EXPECT_DEATH(t[4] = 1, "Prueba\\[4\\]");
  EXPECT_DEATH((void)t[0], "Prueba\\[0\\]");
}
