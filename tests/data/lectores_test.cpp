// The line readers of the shared data unit and their shaping rules.

#include <gtest/gtest.h>

#include "data/enlace.h"
#include "platform/services.h"
#include "support/datos_prueba.h"

namespace {

// The empty fixture takes from PruebaConDatos the datos files and the falsos.mensajes record that
// the tests below use.
class Lectores : public PruebaConDatos {};

}  // namespace

TEST(Cadenas, AyudantesDeTexto) {
  EXPECT_EQ(PartirCadena(QStringLiteral("3;4;;7"), QLatin1Char(';')),
            QStringList({"3", "4", "", "7"}));
  // A null string still splits into one empty field, and a trailing separator adds an empty last
  // field.
  EXPECT_EQ(PartirCadena(QString(), QLatin1Char(';')), QStringList({""}));
  EXPECT_EQ(PartirCadena(QStringLiteral("a;"), QLatin1Char(';')), QStringList({"a", ""}));
  EXPECT_EQ(Latin1AUtf8(QByteArray("\xd1")).toUtf8(), QByteArray("\xc3\x91"));
  EXPECT_EQ(Latin1AUtf8(QByteArray("a\x7f")).toUtf8(), QByteArray("a\x7f"));
  // CadenaRelleno(n) gives n-1 copies, so 1 gives nothing and 4 gives three; 200 is capped at 80
  // blanks.
  EXPECT_EQ(CadenaRelleno(1, QLatin1Char(' ')), QString());
  EXPECT_EQ(CadenaRelleno(4, QLatin1Char('_')), QStringLiteral("___"));
  EXPECT_EQ(CadenaRelleno(200, QLatin1Char(' ')), Blancos(80));
  // Only the trailing spaces go; the tab before them stays.
  EXPECT_EQ(QuitarBlancosFinales(QStringLiteral("  ab \t  ")), QStringLiteral("  ab \t"));
  EXPECT_TRUE(SinBlancos(QString()));
  EXPECT_TRUE(SinBlancos(QStringLiteral("   ")));
  EXPECT_FALSE(SinBlancos(QStringLiteral("  .")));
}

// The one-step shaping from bytes gives what converting, padding, cutting to the width
// and storing in a Texto of that capacity give, whatever the width and the accents.
TEST(Cadenas, RellenarDesdeBytesComoConvertirRellenarYCortar) {
  // Lengths sit around 60 bytes, and the accented Latin-1 bytes each grow to two UTF-8 bytes, so
  // cutting by characters and cutting by bytes give different results.
  const QByteArray lineas[] = {"", "a", "ab cd", QByteArray(59, 'x'), QByteArray(60, 'x'), QByteArray(200, 'x'),
                               "\xe1\xe1xx", QByteArray(70, '\xf1'), "Canci\xf3n 10", QByteArray(30, 'x') + '\xe9'};
  for (const QByteArray& l : lineas)
    for (int ancho : {-1, 0, 1, 2, 55, 60, 81, 90, 150})
      for (int capacidad : {1, 55, 60, 100, 120}) {
        // The expected value is built from the three separate steps that the one-step helper must
        // match.
        const QString esperado = platform::CortarBytes(RellenarYCortar(Latin1AUtf8(l), ancho), capacidad);
        EXPECT_EQ(RellenarYCortarBytes(l, ancho, capacidad), esperado)
            << l.toStdString() << " ancho " << ancho << " capacidad " << capacidad;
      }
}

TEST_F(Lectores, LineasRellenasYCortadasAlAnchoYALaCapacidad) {
  const QByteArray sesenta = L1("ááxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");  // 60 characters
  // One byte per character shows that L1 gave single-byte text; the two accents become two bytes
  // each only once the line is read.
  ASSERT_EQ(sesenta.size(), 60);
  // Four lines: the third is empty and the last has no line end.
  datos.escribir("cas/f", L1("Canción 10") + "\r\n" + sesenta + "\r\n\r\n" + "ultima");
  int n = 0;
  LeerFicheroLineas(datos.ruta("cas/f"), *NombresCarreras, n, 60);
  // Both the empty line and the unterminated last line are counted.
  ASSERT_EQ(n, 4);
  // Ten characters and 50 blanks are 61 bytes: the last blank does not fit.
  EXPECT_EQ(NombresCarreras[1].str(), QString::fromUtf8("Canción 10") + Blancos(49));
  // 60 characters with two accents: cut at 60 bytes, that is 58 characters.
  EXPECT_EQ(NombresCarreras[2].str(), Latin1AUtf8(sesenta.left(58)));
  // An empty line comes back as 59 blanks, while an ASCII line is padded to 60 characters.
  EXPECT_EQ(NombresCarreras[3].str(), Blancos(59));
  EXPECT_EQ(NombresCarreras[4].str(), QStringLiteral("ultima") + Blancos(54));
  // Entry 0 holds the file path, cut to the same 60 bytes.
  EXPECT_EQ(NombresCarreras[0].str(), platform::CortarBytes(datos.ruta("cas/f"), 60));
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

TEST_F(Lectores, FicheroQueFaltaAvisaYDejaLaTabla) {
  NombresCarreras[1] = QStringLiteral("antes");
  int n = 7;
  const QString ruta = datos.ruta("cas/no-existe");
  LeerFicheroLineas(ruta, *NombresCarreras, n, 60);
  // With the file missing, the count and the earlier entries stay as they were; only the startup
  // error and one message naming the path appear.
  EXPECT_EQ(n, 7);
  EXPECT_EQ(NombresCarreras[1].str(), QStringLiteral("antes"));
  EXPECT_EQ(ErrorArranque, 1);
  EXPECT_EQ(falsos.mensajes, QStringList({"Faltan ficheros (" + ruta + "). Vuelva a instalar el programa"}));
}

TEST_F(Lectores, TitulosUniversitariosQueFaltanTambienAvisan) {
  int n = 0;
  LeerTitulosUniversitarios(datos.ruta("cas/sin-carrenue"), TitulosUniversitarios, n);
  EXPECT_EQ(ErrorArranque, 1);
  EXPECT_EQ(falsos.mensajes.size(), 1);
}

TEST_F(Lectores, LineasMasAllaDelLimiteNoSeGuardan) {
  // Numbered lines, then runs of empty lines with each kind of line end.
  QByteArray numeradas;
  for (int i = 1; i <= 1105; ++i) numeradas += "l" + QByteArray::number(i) + "\r\n";
  // CRLF, lone CR and lone LF each end a line, so every run of 1200 empty lines also reaches the
  // limit.
  for (const QByteArray& contenido : {numeradas, QByteArray("\r\n").repeated(1200), QByteArray("\r").repeated(1200),
                                      QByteArray("\n").repeated(1200)}) {
    datos.escribir("cas/f", contenido);
    int n = 0;
    LeerFicheroLineas(datos.ruta("cas/f"), *Comunidades, n, 10);
    EXPECT_EQ(n, 1100);
    LeerLineas75(datos.ruta("cas/f"), *LineasCuesgm, n, 10);
    EXPECT_EQ(n, 1100);
    // No line starts with '-', so the section reader finds no headers.
    LeerFicheroSecciones(datos.ruta("cas/f"), *SeccionesFP, n, LineaSeccionFP, 10);
    EXPECT_EQ(n, 0);
  }
  // Width 10 pads an empty line to 9 blanks, just as width 60 gave 59.
  EXPECT_EQ(Comunidades[1100].str(), QString(9, QLatin1Char(' ')));

  // A caption file repeated ten times fills the caption table and stops there.
  QByteArray textos;
  for (int i = 1; i <= 720; ++i) textos += "t" + QByteArray::number(i) + "\r\n";
  datos.escribir("cas/textos10", textos.repeated(10));
  LeerTextos(datos.ruta("cas/textos10"), *TextosInterfaz, false);
  EXPECT_EQ(TextosInterfaz[1100].str(), QStringLiteral("t380"));

  QByteArray lom;
  for (int i = 1; i <= 650; ++i) lom += "10 x\r\n";
  datos.escribir("cas/lom", lom);
  int n = 0;
  LeerLineasLom(datos.ruta("cas/lom"), LineasInforma, n, 60);
  EXPECT_EQ(n, 600);
  datos.escribir("cas/lom", QByteArray("\r").repeated(700));
  LeerLineasLom(datos.ruta("cas/lom"), LineasInforma, n, 60);
  // 700 bare CRs still stop at the 600-line limit.
  EXPECT_EQ(n, 600);
}

TEST_F(Lectores, LectoresSinRellenoLeenLosPrimerosCaracteres) {
  const QByteArray larga = QByteArray(70, 'a') + "\xe9";
  datos.escribir("cas/f", larga + "\r\n" + L1("corta  "));
  int n = 0;
  LeerLineasSinRelleno(datos.ruta("cas/f"), *FamiliasFP, n);
  EXPECT_EQ(n, 2);
  // Of 70 letters and an accent, only the first 60 characters are kept, and no blanks are added to
  // shorter lines.
  EXPECT_EQ(FamiliasFP[1].str(), QString(60, QLatin1Char('a')));
  EXPECT_EQ(FamiliasFP[2].str(), QStringLiteral("corta  "));

  datos.escribir("cas/h", QByteArray(95, 'b') + "\r\n" + L1("dé"));
  LeerLineas90(datos.ruta("cas/h"), *LineasCertificah, n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(LineasCertificah[1].str(), QString(90, QLatin1Char('b')));
  EXPECT_EQ(LineasCertificah[2].str(), QString::fromUtf8("dé"));
}

TEST_F(Lectores, LineasClaveCortanEnBytes) {
  datos.escribir("cas/lom", L1("13 Acceso al Grado Medio") + "\r\n" + L1(" 5 ñññññññññññññññññññññññññññññññññ"));
  int n = 0;
  LeerLineasLom(datos.ruta("cas/lom"), LineasInforma, n, 60);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(LineasInforma[1].str(), QStringLiteral("13 Acceso al Grado Medio") + Blancos(36));
  EXPECT_LE(platform::BytesUtf8(LineasInforma[2]), 60);
  // " 5 " plus 33 ñ is 3 + 66 = 69 bytes; 28 ñ make 59 bytes and a 29th would make 61, so the cut
  // stops there without padding the spare byte.
  EXPECT_EQ(LineasInforma[2].str(), QString::fromUtf8(" 5 ") + QString(28, QChar(0xF1)));
}

TEST_F(Lectores, SeccionesGuardanLasCabecerasYSusNumerosDeLinea) {
  datos.escribir("cas/fp", "-A\r\nx1\r\nx2\r\n-B\r\nx3");
  Tabla<int, 1, 1100> numeros;
  int n = 0;
  // A line starting with '-' is a header: it is stored without the dash and padded, and its line
  // number in the file goes into numeros.
  LeerFicheroSecciones(datos.ruta("cas/fp"), *SeccionesFP, n, numeros, 60);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(SeccionesFP[1].str(), QStringLiteral("A") + Blancos(59));
  EXPECT_EQ(SeccionesFP[2].str(), QStringLiteral("B") + Blancos(59));
  EXPECT_EQ(numeros[1], 1);
  EXPECT_EQ(numeros[2], 4);
}

TEST_F(Lectores, AsignaturasEnBloquesDeVeintiseis) {
  QByteArray f;
  for (int k = 1; k <= 52; ++k) f += "linea" + QByteArray::number(k) + "\r\n";
  datos.escribir("cas/asignafp", f);
  LeerAsignaturas(datos.ruta("cas/asignafp"), *AsignaturasFP);
  EXPECT_EQ((*AsignaturasFP)[1][1].str().trimmed(), QStringLiteral("linea2"));
  EXPECT_EQ((*AsignaturasFP)[1][25].str().trimmed(), QStringLiteral("linea26"));
  EXPECT_EQ((*AsignaturasFP)[2][1].str().trimmed(), QStringLiteral("linea28"));
  EXPECT_EQ((*AsignaturasFP)[2][25].str().trimmed(), QStringLiteral("linea52"));
  EXPECT_TRUE((*AsignaturasFP)[3][1].isEmpty());
}

TEST_F(Lectores, BloquesMasAllaDelLimiteSeRechazan) {
  QByteArray f;
  for (int k = 1; k <= 201 * 26; ++k) f += "s\r\n";  // 201 blocks in 5226 lines
  datos.escribir("cas/asignafp", f);
  LeerAsignaturas(datos.ruta("cas/asignafp"), *AsignaturasFP);  // must not write past block 200
  // Block 192 is filled, so reading goes on well into the file before the limit stops it.
  EXPECT_EQ((*AsignaturasFP)[192][5].str().trimmed(), QStringLiteral("s"));

  QByteArray o;
  for (int k = 1; k <= 60 * 51; ++k) o += "o\r\n";
  datos.escribir("cas/asignaot", o);
  LeerAsignaturasOtros(datos.ruta("cas/asignaot"));
  // Entries 1 to 50 of a 51-line block are filled, and entry 51 stays empty.
  EXPECT_EQ((*AsignaturasOtros)[49][50].str().trimmed(), QStringLiteral("o"));
  EXPECT_TRUE((*AsignaturasOtros)[49][51].isEmpty());
}
