// Number tables, places tables and the fixed-column list files.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "data/enlace.h"
#include "support/servicios_falsos.h"

namespace {

// Latin-1 bytes of a UTF-8 literal.
QByteArray latin1(const char* utf8) { return QString::fromUtf8(utf8).toLatin1(); }

// Lines joined with CR LF, the last one included.
QByteArray crlf(const QList<QByteArray>& lineas) {
  QByteArray b;
  for (const QByteArray& l : lineas) b += l + "\r\n";
  return b;
}

// Pads s with spaces and cuts it to exactly n bytes, so fixed-column fields land at their offsets.
// For example, relleno("Aragon", 14) gives Aragon followed by 8 spaces, and a longer s is
// truncated to n bytes.
QByteArray relleno(const QByteArray& s, int n) { return (s + QByteArray(n, ' ')).left(n); }

// Each test writes its input files into a fresh temporary folder and reads them with the program's
// readers. Shared tables are reset before and after each test, and shown messages are checked
// through falsos.mensajes.
class Numeros : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarEstadoCompartido();
    ASSERT_TRUE(dir.isValid());
  }
  void TearDown() override { ReiniciarEstadoCompartido(); }

  // Writes the bytes to that name inside the temporary folder, replacing earlier content, and
  // returns the path. Tests reuse a name to feed a reader a second file. A failed open is only an
  // expectation, so the test goes on.
  QString escribir(const QString& nombre, const QByteArray& bytes) {
    const QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return ruta;
  }

  QTemporaryDir dir;
  platform::ServiciosFalsos falsos;
  platform::ConServicios con{falsos};
};

}  // namespace

// ---------------------------------------------------------------------------
// Record tables
// ---------------------------------------------------------------------------

TEST_F(Numeros, RegistrosDeGradosYTitulos) {
  LeerDatosGrados(escribir("datgradosphp", crlf({"4;12;3;0;57;58;0;0;17;312;19;11;21;7;99;98",
                                                 "1;2;3;4;5;6;7;8;9;100;11;12;13;14",
                                                 "5;0;0;0;0;0;0;0;0;312;0;0;0;0"})));
  EXPECT_EQ(DatosGrados[1][1], 4);
  EXPECT_EQ(DatosGrados[1][10], 312);
  EXPECT_EQ(DatosGrados[1][14], 7);
  EXPECT_EQ(DatosGrados[2][13], 13);

  // PosicionCarrera looks through the first NumCarreras rows for the code in column 10 and returns
  // that 1-based row, or 0 if none matches. Rows 1 and 3 both hold 312, and row 1 is the one
  // returned.
  NumCarreras = 3;
  EXPECT_EQ(PosicionCarrera(100), 2);
  EXPECT_EQ(PosicionCarrera(312), 1);  // the first row with that code
  EXPECT_EQ(PosicionCarrera(999), 0);

  // Column 25 of the higher-level records is cleared even when it held something.
  DatosFPS[2][25] = 77;
  QByteArray fps1 = "1", fps2 = "2";
  for (int c = 2; c <= 25; ++c) {
    fps1 += ";" + QByteArray::number(c);
    fps2 += ";" + QByteArray::number(100 + c);
  }
  LeerDatosFPS(escribir("datfpsphp", crlf({fps1, fps2})));
  EXPECT_EQ(DatosFPS[1][24], 24);
  EXPECT_EQ(DatosFPS[1][25], 0);  // a 25th field is not read
  EXPECT_EQ(DatosFPS[2][24], 124);
  EXPECT_EQ(DatosFPS[2][25], 0);

  // The second line's zeros overwrite row 2, while row 1 takes its values from field positions 1
  // to 7.
  LeerDatosFPM(escribir("datfpmphp", crlf({"1;2;3;4;5;6;7;8", "0;0;0;0;0;0;0"})));
  EXPECT_EQ(DatosFPM[1][7], 7);
  EXPECT_EQ(DatosFPM[2][1], 0);
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

// The -1 preset shows which cells the reader writes. A field that is empty or not a number leaves
// its cell as it was, and so do cells past the end of a short line. None of this is a start-up
// error.
TEST_F(Numeros, RegistroConCampoMaloOQueFaltaDejaEsaCelda) {
  for (int c = 1; c <= 14; ++c) DatosGrados[1][c] = -1;
  LeerDatosGrados(escribir("datgradosphp", crlf({"4;x;3;;5;6;7;8;9;312;11"})));
  EXPECT_EQ(DatosGrados[1][1], 4);
  EXPECT_EQ(DatosGrados[1][2], -1);  // not a number
  EXPECT_EQ(DatosGrados[1][4], -1);  // empty field
  EXPECT_EQ(DatosGrados[1][11], 11);
  EXPECT_EQ(DatosGrados[1][12], -1);  // missing fields
  EXPECT_EQ(DatosGrados[1][14], -1);
  EXPECT_EQ(ErrorArranque, 0);
}

TEST_F(Numeros, TablasLargasSeCortanEnSuLimite) {
  // 4401 lines: the raw table keeps 4400; the degree records keep 350; the titles 200.
  QList<QByteArray> lineas;
  // Line i begins with i and repeats it as its tenth field, so the last row each table keeps shows
  // how many lines it took.
  for (int i = 1; i <= 4401; ++i) lineas << QByteArray::number(i) + ";0;0;0;0;0;0;0;0;" + QByteArray::number(i);
  const QString ruta = escribir("largo", crlf(lineas));
  int n = 0;
  ASSERT_TRUE(LeerLineasTabla(ruta, n));
  EXPECT_EQ(n, kMaxLineasTabla);
  EXPECT_EQ(LineasTabla[4400].left(5), QStringLiteral("4400;"));

  LeerDatosGrados(ruta);
  EXPECT_EQ(DatosGrados[350][1], 350);
  LeerDatosFPM(ruta);
  EXPECT_EQ(DatosFPM[200][1], 200);
  LeerCuestionarioESO(ruta);  // 20 groups at most; a line lacking entries is refused
  EXPECT_EQ(CuestionarioESO[20][0], 0);
}

// ---------------------------------------------------------------------------
// Places tables
// ---------------------------------------------------------------------------

TEST_F(Numeros, LugaresEnCuatroSecciones) {
  // These counts give the rows of the four sections, 2, 1, 0 and 2. The six lines therefore split
  // as two, one, none and two, and the sixth line is left over.
  NumLugares1 = 2;
  NumLugares2 = 1;
  NumLugares3 = 0;
  NumLugares4 = 2;
  // A line gives its count in field 0 and then that many entries from column 1. The line "0"
  // stores an empty row.
  LeerLugaresGS(escribir("datluggsphp", crlf({"3;12;40;41", "0", "2;5;6", "1;9", "2;7;8", "4;1;2;3;4"})));
  EXPECT_EQ(LugaresGS1[1][0], 3);
  EXPECT_EQ(LugaresGS1[1][1], 12);
  EXPECT_EQ(LugaresGS1[1][3], 41);
  EXPECT_EQ(LugaresGS1[2][0], 0);
  EXPECT_EQ(LugaresGS2[1][2], 6);
  EXPECT_EQ(LugaresGS4[1][1], 9);  // row counter starts again in each section
  EXPECT_EQ(LugaresGS4[2][2], 8);
  EXPECT_EQ(LugaresGS4[3][0], 0);  // lines after the four sections are not read
  EXPECT_EQ(LugaresGS3[1][0], 0);

  // The other two levels fill their own tables.
  LeerLugaresGM(escribir("datluggmphp", crlf({"1;3", "1;4", "1;5", "1;6", "1;7"})));
  LeerLugaresBasica(escribir("datlugbasphp", crlf({"1;30", "0", "0", "0", "2;31;32"})));
  // The GM and basic readers split their lines by the same section counts: GM's section 2 row 1
  // comes from its third line, and basic's section 4 row 2 from its fifth.
  EXPECT_EQ(LugaresGM2[1][1], 5);
  EXPECT_EQ(LugaresBasica4[2][2], 32);
  EXPECT_EQ(LugaresGS4[2][2], 8);
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

// Every bad line is dropped whole, so the preset count 9 stays in rows 1 to 5. LugaresGM1[1][1]
// staying 0 shows that no entry of the 26-entry line was stored.
TEST_F(Numeros, LineaDeLugaresMalaNoSeGuarda) {
  NumLugares1 = 5;
  for (int r = 1; r <= 5; ++r) LugaresGM1[r][0] = 9;
  QByteArray veintiseis = "26";
  for (int t = 1; t <= 26; ++t) veintiseis += ";" + QByteArray::number(t);
  // Count above 25, a missing title, a title that is not a number, a count that is
  // not a number, then a short file (the fifth row has no line).
  LeerLugaresGM(escribir("datluggmphp", crlf({veintiseis, "3;1;2", "2;1;x", "a;1"})));
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(LugaresGM1[r][0], 9) << "row " << r;
  EXPECT_EQ(LugaresGM1[1][1], 0);

  // A count of exactly 25 followed by 25 entries is accepted and stored in full.
  QByteArray veinticinco = "25";
  for (int t = 1; t <= 25; ++t) veinticinco += ";" + QByteArray::number(t);
  LeerLugaresGM(escribir("datluggmphp", crlf({veinticinco})));
  EXPECT_EQ(LugaresGM1[1][0], 25);
  EXPECT_EQ(LugaresGM1[1][25], 25);
}

// ---------------------------------------------------------------------------
// Degrees: universities, marks and titles
// ---------------------------------------------------------------------------

TEST_F(Numeros, CarrerasEnTresBloquesYTitulosDistintos) {
  // With two degrees the file holds three blocks of two lines each: universities, cut-off marks,
  // then titles. Each line is a count followed by its entries.
  NumCarreras = 2;
  LeerDatosCarreras(escribir("datcarnphp", crlf({"4;12;40;41;50", "1;3",           // universities
                                                 "4;118;125;10;55", "1;200",       // marks
                                                 "4;7;0;7;9", "1;0"})));           // titles
  EXPECT_EQ(UniversidadesDeCarrera[1][0], 4);
  EXPECT_EQ(UniversidadesDeCarrera[1][4], 50);
  EXPECT_EQ(UniversidadesDeCarrera[2][1], 3);
  EXPECT_EQ(NotasCorteDeCarrera[1][2], 125);
  EXPECT_EQ(NotasCorteDeCarrera[2][1], 200);
  EXPECT_EQ(TitulosDeCarrera[1][4], 9);
  // TitulosDistintos keeps each title once, in first-seen order, and skips 0. Titles 7, 0, 7, 9
  // give 7 and 9, a count of 2, and row 2's lone 0 gives an empty list.
  EXPECT_EQ(TitulosDistintos[1][0], 2);
  EXPECT_EQ(TitulosDistintos[1][1], 7);
  EXPECT_EQ(TitulosDistintos[1][2], 9);
  EXPECT_EQ(TitulosDistintos[2][0], 0);
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

TEST_F(Numeros, CarrerasRechazanValoresFueraDeUnByte) {
  // With three degrees each block has three lines. A rejected line leaves its whole row unchanged:
  // 300 and -1 lie outside 0 to 255, 126 is refused as a count, and a count of 3 with two titles
  // is short. The good lines around them are still stored.
  NumCarreras = 3;
  QByteArray largo = "126";
  for (int i = 1; i <= 126; ++i) largo += ";1";
  UniversidadesDeCarrera[1][0] = 5;
  NotasCorteDeCarrera[2][1] = 66;
  LeerDatosCarreras(escribir("datcarnphp", crlf({"2;300;4", "1;5", largo,     // 300, a count of 126
                                                 "1;50", "1;-1", "1;60",     // a negative mark
                                                 "1;0", "1;0", "3;1;2"})));  // a missing title
  EXPECT_EQ(UniversidadesDeCarrera[1][0], 5);  // the row is left as it was
  EXPECT_EQ(UniversidadesDeCarrera[1][1], 0);
  EXPECT_EQ(UniversidadesDeCarrera[2][1], 5);
  EXPECT_EQ(UniversidadesDeCarrera[3][0], 0);
  EXPECT_EQ(NotasCorteDeCarrera[2][1], 66);
  EXPECT_EQ(NotasCorteDeCarrera[3][1], 60);
  EXPECT_EQ(TitulosDeCarrera[3][0], 0);
  EXPECT_EQ(ErrorArranque, 0);
}

TEST_F(Numeros, ComoMuchoQuinceTitulosDistintos) {
  // Seventeen distinct titles, 21 to 37, are read, but only the first fifteen are kept, ending at
  // 35.
  NumCarreras = 1;
  QByteArray u = "17", n = "17", t = "17";
  for (int i = 1; i <= 17; ++i) {
    u += ";" + QByteArray::number(i);
    n += ";50";
    t += ";" + QByteArray::number(20 + i);
  }
  LeerDatosCarreras(escribir("datcarnphp", crlf({u, n, t})));
  EXPECT_EQ(TitulosDistintos[1][0], 15);
  EXPECT_EQ(TitulosDistintos[1][15], 35);

  // EstaEnLista looks at the first n entries only. 8 is at position 2, so it is found with n = 2
  // but not with n = 1, and n = 0 finds nothing.
  Tabla<int, 1, 15> lista;
  lista[1] = 4;
  lista[2] = 8;
  EXPECT_TRUE(EstaEnLista(lista, 8, 2));
  EXPECT_FALSE(EstaEnLista(lista, 8, 1));
  EXPECT_FALSE(EstaEnLista(lista, 0, 0));
}

// ---------------------------------------------------------------------------
// Questionnaire groups
// ---------------------------------------------------------------------------

TEST_F(Numeros, GruposDeCuestionario) {
  CuestionarioIntereses[1][2] = 99;
  CuestionarioIntereses[2][0] = 44;
  CuestionarioIntereses[3][0] = 33;
  QByteArray cincuentayuno = "51";
  for (int i = 1; i <= 51; ++i) cincuentayuno += ";1";
  // A zero entry and a value over a byte leave their cells; a count of 0 leaves the
  // count; a count above 50 or a line lacking entries is not stored.
  LeerCuestionarioIntereses(escribir("cuestioint", crlf({"4;4;0;7;300", "0", cincuentayuno, "3;1;2"})));
  // In row 1 the count 4 is stored. The zero entry leaves the preset 99, and 300 leaves column 4
  // at its reset 0.
  EXPECT_EQ(CuestionarioIntereses[1][0], 4);
  EXPECT_EQ(CuestionarioIntereses[1][1], 4);
  EXPECT_EQ(CuestionarioIntereses[1][2], 99);
  EXPECT_EQ(CuestionarioIntereses[1][3], 7);
  EXPECT_EQ(CuestionarioIntereses[1][4], 0);
  EXPECT_EQ(CuestionarioIntereses[2][0], 44);
  EXPECT_EQ(CuestionarioIntereses[3][0], 33);
  EXPECT_EQ(CuestionarioIntereses[3][1], 0);
  EXPECT_EQ(CuestionarioIntereses[4][0], 0);

  // Cualidades and ESO fill their own tables, and the interests row read before is not touched.
  LeerCuestionarioCualidades(escribir("cuestiocua", crlf({"2;80;36"})));
  LeerCuestionarioESO(escribir("cuestioeso", crlf({"1;35"})));
  EXPECT_EQ(CuestionarioCualidades[1][1], 80);
  EXPECT_EQ(CuestionarioESO[1][1], 35);
  EXPECT_EQ(CuestionarioIntereses[1][1], 4);
}

// ---------------------------------------------------------------------------
// Universities and regional web addresses
// ---------------------------------------------------------------------------

TEST_F(Numeros, UniversidadesConSuDireccionEntera) {
  // The address is longer than the 60 characters the short field keeps, so the full copy is
  // checked apart from it.
  const QByteArray larga = "universidad-con-un-nombre-muy-largo.ejemplo.es/estudios/grados/oferta-2021";
  ASSERT_GT(larga.size(), 60);
  // Each line has a two-digit region code, a 35-column name and up to 100 columns of web address.
  // "xx" is no region number and stores 0.
  const QString ruta =
      escribir("lugar", crlf({"01" + relleno(latin1("Universidad de Cádiz"), 35) + "uca.es   ",
                              "13" + relleno("Universidad Complutense", 35) + relleno(larga, 100),
                              "xx" + relleno("Sin region", 35)}));
  int n = 0;
  LeerLugares(ruta, n);
  ASSERT_EQ(n, 3);
  // Row 0 of the names holds the file's path as returned by CortarBytes for 60.
  EXPECT_EQ(NombresUniversidades[0].str(), platform::CortarBytes(ruta, 60));
  EXPECT_EQ(RegionUniversidad[1], 1);
  EXPECT_EQ(RegionUniversidad[2], 13);
  EXPECT_EQ(RegionUniversidad[3], 0);
  // The name keeps its padding: the 20 characters of the name plus 15 spaces fill the 35 columns.
  EXPECT_EQ(NombresUniversidades[1].str(), QString::fromUtf8("Universidad de Cádiz") + QString(15, ' '));
  // The address has its trailing spaces trimmed in both the short and the full copy.
  EXPECT_EQ(WebUniversidades[1].str(), QStringLiteral("uca.es"));
  EXPECT_EQ(WebUniversidadesCompleta[1], QStringLiteral("uca.es"));
  EXPECT_EQ(WebUniversidades[2].str(), QString::fromLatin1(larga.left(60)));
  EXPECT_EQ(WebUniversidadesCompleta[2], QString::fromLatin1(larga));
  EXPECT_EQ(WebUniversidadesCompleta[3], QString());

  // A full 100-column address is kept whole.
  const QByteArray cien(100, 'w');
  // The address ends at column 2 + 35 + 100 = 137, so the bytes after it, here "sobra", are not
  // part of it.
  LeerLugares(escribir("lugar", crlf({"02" + relleno("U", 35) + cien + "sobra"})), n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(WebUniversidadesCompleta[1], QString::fromLatin1(cien));
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

TEST_F(Numeros, DireccionesDeLasComunidades) {
  const QByteArray larga = "www.educacion.comunidad-de-ejemplo.es/portal/formacion-profesional/oferta";
  int n = 0;
  // Each line is a 14-column name followed by the address. Trailing spaces are trimmed, the short
  // copy keeps 60 characters, and LineasComuintCompleta keeps the whole address.
  LeerComunidadesInt(escribir("comuint", crlf({relleno("Andalucia", 14) + "www.juntadeandalucia.es/educacion  ",
                                               relleno("Aragon", 14) + larga})),
                     n);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(LineasComuint[1].str(), QStringLiteral("www.juntadeandalucia.es/educacion"));
  EXPECT_EQ(LineasComuint[2].str(), QString::fromLatin1(larga.left(60)));
  EXPECT_EQ(LineasComuintCompleta[2], QString::fromLatin1(larga));
}

// ---------------------------------------------------------------------------
// Districts and zones
// ---------------------------------------------------------------------------

namespace {

// The 41 district lines, district k on line 42 - k, then the extra lines.
QList<QByteArray> lineasComarcas(int extra) {
  QList<QByteArray> l;
  for (int linea = 1; linea <= 41; ++linea) {
    const int k = 42 - linea;
    l << "5" + QByteArray(1, char('a' + linea % 26)) + QByteArray::number(k).rightJustified(2, '0') +
             latin1("Comarca ") + QByteArray::number(k);
  }
  // Extra lines carry no district number: their letters run from 'k', and their names contain a
  // Latin-1 ñ.
  for (int i = 0; i < extra; ++i) l << "5" + QByteArray(1, char('k' + i)) + latin1("Barrio ñ ") + QByteArray::number(i);
  return l;
}

}  // namespace

// The first 41 lines are stored under their district number, and OrdenComarcas maps each file line
// to its district. Later lines are stored by line number, so extra line i lands at 42 + i, and n
// counts every line read.
TEST_F(Numeros, ComarcasPorSuNumeroYLuegoPorLinea) {
  int n = -1;
  LeerComarcas(escribir("comarcas", crlf(lineasComarcas(4))), n, 20);
  ASSERT_EQ(n, 45);
  EXPECT_EQ(OrdenComarcas[1], 41);
  EXPECT_EQ(OrdenComarcas[41], 1);
  EXPECT_EQ(NombresComarcas[41], QStringLiteral("Comarca 41"));
  EXPECT_EQ(CodigosComarcas[41].str(), QStringLiteral("5b"));
  EXPECT_EQ(NombresComarcas[1], QStringLiteral("Comarca 1"));
  EXPECT_EQ(NombresComarcas[42], QString::fromUtf8("Barrio ñ 0"));
  EXPECT_EQ(CodigosComarcas[45].str(), QStringLiteral("5n"));

  // The name takes w characters (w + 10 on the extra lines).
  LeerComarcas(escribir("comarcas", crlf(lineasComarcas(1))), n, 5);
  EXPECT_EQ(NombresComarcas[41], QStringLiteral("Comar"));
  EXPECT_EQ(NombresComarcas[42], QString::fromUtf8("Barrio ñ 0"));
  EXPECT_EQ(n, 42);
  EXPECT_TRUE(falsos.mensajes.isEmpty());

  // More than 60 lines: the lines beyond are not read.
  LeerComarcas(escribir("comarcas", crlf(lineasComarcas(25))), n, 20);
  // 41 + 25 = 66 lines are written, and only 60 are read.
  EXPECT_EQ(n, 60);
}

// A district number that is not a number, 00, 75 or negative, or a file that ends early, shows
// "mal" with that line number. Reading stops there and n keeps its old value, while districts from
// earlier lines keep their names.
TEST_F(Numeros, ComarcaSinNumeroValidoDiceMalYPara) {
  struct Caso {
    const char* que;
    int linea;
    QByteArray texto;  // empty: the file ends before
  };
  const Caso casos[] = {{"not a number", 7, "5xabNombre"},
                        {"district 00", 3, "5x00Nombre"},
                        {"district 75", 12, "5x75Nombre"},
                        {"negative", 9, "5x-1Nombre"},
                        {"file of 30 lines", 31, {}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    falsos.mensajes.clear();
    NombresComarcas.vaciar();
    QList<QByteArray> l = lineasComarcas(0);
    if (c.texto.isEmpty())
      l = l.mid(0, c.linea - 1);
    else
      l[c.linea - 1] = c.texto;
    int n = 77;
    LeerComarcas(escribir("comarcas", crlf(l)), n, 20);
    EXPECT_EQ(falsos.mensajes, QStringList{QStringLiteral("mal ") + QString::number(c.linea)});
    EXPECT_EQ(n, 77);
    EXPECT_EQ(NombresComarcas[41], QStringLiteral("Comarca 41"));  // line 1 was read
    // Line c.linea would hold district 42 - c.linea, so the district one below comes from the next
    // line, which is never read.
    EXPECT_EQ(NombresComarcas[42 - c.linea - 1], QString());        // the ones after were not
    EXPECT_EQ(ErrorArranque, 0);
  }
}

// Each line has two code characters, a two-digit zone number and a name cut to w characters. Names
// are stored from row 1, and row 0 stays empty. "Móstoles y alrededores del sur" cut to 25 ends at
// "de".
TEST_F(Numeros, ZonasYSusLineasEnOrden) {
  int n = 0;
  LeerComarcasM(escribir("comarcasm", crlf({"8a01Centro", "9b02Alcobendas", "8c01Arganzuela", "8d01Retiro",
                                             "8e01Sobra", latin1("Ab28Móstoles y alrededores del sur")})),
                n, 25);
  ASSERT_EQ(n, 6);
  EXPECT_EQ(NombresComarcasM[0], QString());
  EXPECT_EQ(GrupoComarcasM[3], 1);
  EXPECT_EQ(CodigosComarcasM[2].str(), QStringLiteral("9b"));
  EXPECT_EQ(NombresComarcasM[6], QString::fromUtf8("Móstoles y alrededores de"));
  // Zone 1 has four lines: the first three in file order.
  EXPECT_EQ(ComarcasPorGrupo[1][1], 1);
  EXPECT_EQ(ComarcasPorGrupo[1][2], 3);
  EXPECT_EQ(ComarcasPorGrupo[1][3], 4);
  EXPECT_EQ(ComarcasPorGrupo[2][1], 2);
  EXPECT_EQ(ComarcasPorGrupo[2][2], 0);
  EXPECT_EQ(ComarcasPorGrupo[28][1], 6);
  EXPECT_EQ(ComarcasPorGrupo[5][1], 0);
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

TEST_F(Numeros, ZonaSinNumeroValidoDiceMalYPara) {
  for (const QByteArray& mala : {QByteArray("8x29Fuera"), QByteArray("8x00Cero"), QByteArray("8x  Nada"),
                                 QByteArray()}) {
    SCOPED_TRACE(mala.constData());
    falsos.mensajes.clear();
    GrupoComarcasM.vaciar();
    ComarcasPorGrupo.vaciar();
    int n = 55;
    LeerComarcasM(escribir("comarcasm", crlf({"8a01Centro", "8b02Norte", mala, "8c03Tarde"})), n, 25);
    EXPECT_EQ(falsos.mensajes, QStringList{QStringLiteral("mal 2")});  // two good lines before it
    EXPECT_EQ(n, 55);
    EXPECT_EQ(GrupoComarcasM[2], 2);
    EXPECT_EQ(GrupoComarcasM[3], 0);
    EXPECT_EQ(ComarcasPorGrupo[1][1], 0);  // zones are not listed after a stop
  }
}

// ---------------------------------------------------------------------------
// Double degrees
// ---------------------------------------------------------------------------

TEST_F(Numeros, DoblesBajoSuUniversidad) {
  // Pair codes are matched against column 10 of DatosGrados, so 312, 418 and 500 stand for degrees
  // 1, 2 and 3.
  NumCarreras = 3;
  DatosGrados[1][10] = 312;
  DatosGrados[2][10] = 418;
  DatosGrados[3][10] = 500;
  // A line starting with two digits opens a university, region code then name, and the "00" line
  // opens none. A line starting with four spaces is a pair: two three-digit codes, then a
  // four-column mark.
  const QString ruta = escribir(
      "dobles", crlf({"00 comentario", "01" + latin1("Universidad de Sevilla"), "    31241811,9",
                      "    418500    ", "    312999 7,5", "14" + latin1("Universidad de Murcia")}));
  int n = 0;
  LeerDobles(ruta, n);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(UniversidadesDobles[0].str(), platform::CortarBytes(ruta, 40));
  EXPECT_EQ(UniversidadesDobles[1].str(), QString::fromUtf8("Universidad de Sevilla"));
  EXPECT_EQ(RegionDobles[1], 1);
  EXPECT_EQ(RegionDobles[2], 14);
  EXPECT_EQ(NumDoblesUniversidad[1][0], 3);
  EXPECT_EQ(DobleCarreraA[1][1], 1);
  EXPECT_EQ(DobleCarreraB[1][1], 2);
  EXPECT_EQ(NotaDoble[1][1].str(), QStringLiteral("11,9"));
  // A blank mark is stored as " -  ", and the pair still counts toward the university's three.
  EXPECT_EQ(NotaDoble[1][2].str(), QStringLiteral(" -  "));  // blank note
  EXPECT_EQ(DobleCarreraB[1][3], 0);                          // unknown code
  EXPECT_EQ(NumDoblesUniversidad[2][0], 0);
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

TEST_F(Numeros, DoblesConErroresYLimites) {
  NumCarreras = 2;
  DatosGrados[1][10] = 312;
  DatosGrados[2][10] = 418;
  DobleCarreraA[1][1] = 2;  // kept: its code is not a number
  QList<QByteArray> l = {"    312418 5,0",  // a pair before any university: skipped
                         "01Universidad", "    xx 418 6,0"};
  for (int j = 2; j <= 51; ++j) l << "    418312 7,0";  // the 51st pair is beyond the table
  int n = 0;
  LeerDobles(escribir("dobles", crlf(l)), n);
  ASSERT_EQ(n, 1);
  // Going past 50 pairs in one university shows one error message but is not a start-up error. The
  // 50 pairs before it are kept.
  EXPECT_EQ(falsos.mensajes, QStringList{QStringLiteral("ERROR en fichero de dobles")});
  EXPECT_EQ(DobleCarreraA[1][1], 2);
  EXPECT_EQ(DobleCarreraB[1][1], 2);
  EXPECT_EQ(NotaDoble[1][1].str(), QStringLiteral(" 6,0"));
  EXPECT_EQ(NumDoblesUniversidad[1][0], 50);
  EXPECT_EQ(ErrorArranque, 0);

  // At most 200 university lines; what follows the 201st is not read.
  QList<QByteArray> u;
  for (int i = 1; i <= 201; ++i) u << "05Universidad " + QByteArray::number(i);
  u << "    312418 5,0";
  // n stops at 200. The pair after the 201st university line is not stored under any university.
  LeerDobles(escribir("dobles", crlf(u)), n);
  EXPECT_EQ(n, 200);
  EXPECT_EQ(NumDoblesUniversidad[200][0], 0);
}

// ---------------------------------------------------------------------------
// Missing files
// ---------------------------------------------------------------------------

TEST_F(Numeros, FicheroQueFaltaAvisaYMarcaElArranque) {
  // Each reader gets a path that does not exist. It must show the same message naming that path,
  // set ErrorArranque to 1 and leave its count argument at the preset 9.
  int cuenta = 0;
  const std::pair<const char*, std::function<void(const QString&)>> lectores[] = {
      {"LeerLineasTabla", [&](const QString& r) { EXPECT_FALSE(LeerLineasTabla(r, cuenta)); }},
      {"LeerDatosGrados", [](const QString& r) { LeerDatosGrados(r); }},
      {"LeerDatosFPS", [](const QString& r) { LeerDatosFPS(r); }},
      {"LeerDatosFPM", [](const QString& r) { LeerDatosFPM(r); }},
      {"LeerDatosCarreras", [](const QString& r) { LeerDatosCarreras(r); }},
      {"LeerLugaresGS", [](const QString& r) { LeerLugaresGS(r); }},
      {"LeerLugaresGM", [](const QString& r) { LeerLugaresGM(r); }},
      {"LeerLugaresBasica", [](const QString& r) { LeerLugaresBasica(r); }},
      {"LeerCuestionarioIntereses", [](const QString& r) { LeerCuestionarioIntereses(r); }},
      {"LeerCuestionarioCualidades", [](const QString& r) { LeerCuestionarioCualidades(r); }},
      {"LeerCuestionarioESO", [](const QString& r) { LeerCuestionarioESO(r); }},
      {"LeerLugares", [&](const QString& r) { LeerLugares(r, cuenta); }},
      {"LeerComunidadesInt", [&](const QString& r) { LeerComunidadesInt(r, cuenta); }},
      {"LeerComarcas", [&](const QString& r) { LeerComarcas(r, cuenta, 20); }},
      {"LeerComarcasM", [&](const QString& r) { LeerComarcasM(r, cuenta, 25); }},
      {"LeerDobles", [&](const QString& r) { LeerDobles(r, cuenta); }},
  };
  const QString ruta = dir.filePath(QStringLiteral("no-existe"));
  NumCarreras = 1;
  NumLugares1 = 1;
  for (const auto& [nombre, leer] : lectores) {
    SCOPED_TRACE(nombre);
    falsos.mensajes.clear();
    ErrorArranque = 0;
    cuenta = 9;
    leer(ruta);
    EXPECT_EQ(falsos.mensajes,
              QStringList{QStringLiteral("Faltan ficheros (") + ruta + QStringLiteral("). Vuelva a instalar el programa")});
    EXPECT_EQ(ErrorArranque, 1);
    EXPECT_EQ(cuenta, 9);
  }
  // After missing files, row 0 of the universities and double-degree names is left empty rather
  // than holding the path.
  EXPECT_EQ(NombresUniversidades[0].str(), QString());
  EXPECT_EQ(UniversidadesDobles[0].str(), QString());
}
