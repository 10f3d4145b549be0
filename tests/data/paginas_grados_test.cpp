// The pages of one degree built without a window: mark texts, the access difficulty,
// the universities page grouped by region, the requirements lines, the sections of
// grados.txt, the double degrees, the cut-off ranking and the weighting documents.

#include <gtest/gtest.h>

#include <QDir>

#include "data/enlace.h"
#include "support/datos_prueba.h"
#include "support/nombre_caso.h"

using R = TRegistroGrado;

namespace {

class Paginas : public PruebaConDatos {
 protected:
  void SetUp() override {
    PruebaConDatos::SetUp();
    NumCarreras = 3;
    const char* nombres[] = {"Medicina", "Derecho", "Historia"};
    // Each name is padded to 60 characters; d runs from 1 because the name tables are read from
    // index 1.
    for (int d = 1; d <= 3; ++d) (*NombresCarreras)[d] = QString::fromUtf8(nombres[d - 1]).leftJustified(60);
    // Each community name starts with its code in two digits, so region 1 becomes "01Region 1".
    // The region headings expected on the universities page read "- Region 1", without those two
    // digits.
    for (int r = 1; r <= kRegiones; ++r)
      (*Comunidades)[r] = (QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0')) + QStringLiteral("Region %1").arg(r)).leftJustified(60);
    // Caption 593 is the heading that the universities page is expected to print first.
    txt[593] = QStringLiteral("Dónde se estudia");
  }
  // A degree's universities (lugar lines) and marks.
  static void notas(int d, std::initializer_list<std::pair<int, int>> filas) {
    // Rows are counted from 1, and slot 0 of both tables gets the count, so an empty list stores 0
    // and gives the degree no universities.
    int j = 0;
    for (auto [u, nota] : filas) {
      ++j;
      (*UniversidadesDeCarrera)[d][j] = static_cast<Byte>(u);
      (*NotasCorteDeCarrera)[d][j] = static_cast<Byte>(nota);
    }
    (*UniversidadesDeCarrera)[d][0] = (*NotasCorteDeCarrera)[d][0] = static_cast<Byte>(j);
  }
  // The name is padded to 35 characters. The expected page lines rely on this: "<", then the
  // 35-character name, then the 4-character mark.
  static void universidad(int u, int region, const char* nombre) {
    (*NombresUniversidades)[u] = QString::fromUtf8(nombre).leftJustified(35);
    // This region decides which heading the university is listed under on the universities page.
    RegionUniversidad[u] = region;
  }
};

}  // namespace

// Marks are kept in tenths and always come back as four characters. 65 gives " 6,5", 125 gives
// "12,5", 5 has no leading zero ("  ,5"), and 10 prints as a dash, like the 10 and 11 that the
// difficulty cases leave out.
TEST(TextoNotaCorte, CuatroCaracteresConComaYGuionSinNota) {
  const std::pair<int, const char*> casos[] = {{65, " 6,5"}, {125, "12,5"}, {10, "  - "}, {5, "  ,5"}, {100, "10,0"}};
  for (auto [v, texto] : casos) EXPECT_EQ(TextoNotaCorte(v), QString::fromLatin1(texto)) << v;
}

// ---------------------------------------------------------------------------
// Access difficulty
// ---------------------------------------------------------------------------

struct CasoDificultad {
  // Shown by PrintTo, and used by NombrePorValor as the case's name.
  const char* nombre;
  // Cut-off marks in tenths, one per university row, all at university 1.
  std::vector<int> notas;
  int alta, baja, algunaAlta;
  // The expected EvaluacionCorte::MediaCorte, compared to within 1e-9.
  double media;
};
void PrintTo(const CasoDificultad& c, std::ostream* os) { *os << c.nombre; }

// Joins the tables of the data fixture to the parameters of each case.
class Dificultad : public Paginas, public ::testing::WithParamInterface<CasoDificultad> {};

TEST_P(Dificultad, SaleDeLasNotasUtiles) {
  const CasoDificultad& c = GetParam();
  int j = 0;
  // The pre-increment puts the first mark at index 1 and leaves slot 0 for the count written after
  // the loop.
  for (int n : c.notas) {
    (*NotasCorteDeCarrera)[1][++j] = static_cast<Byte>(n);
    (*UniversidadesDeCarrera)[1][j] = 1;
  }
  (*NotasCorteDeCarrera)[1][0] = static_cast<Byte>(j);
  // EvaluarNotasCorte takes no degree argument and reads the one in CarreraActual, so this must be
  // set first.
  CarreraActual = 1;
  const EvaluacionCorte e = EvaluarNotasCorte();
  EXPECT_EQ(e.Alta, c.alta);
  EXPECT_EQ(e.Baja, c.baja);
  EXPECT_EQ(e.AlgunaAlta, c.algunaAlta);
  EXPECT_NEAR(e.MediaCorte, c.media, 1e-9);
}

// The expected values show how marks count. 10 and 11 stay out of the mean: {10, 11, 70} gives 70,
// not 91/3. With no usable mark, every flag and the mean are zero. One 61 among three marks sets
// AlgunaAlta, but one 61 among six does not. {55, 55, 55, 61, 40} sums to 266, and 266/5 gives
// 53.2.
INSTANTIATE_TEST_SUITE_P(
    PaginasGrados, Dificultad,
    ::testing::Values(CasoDificultad{"alta", {60, 60, 90}, 1, 0, 0, 70.0},
                      CasoDificultad{"baja_alguna_alta", {55, 55, 55, 61, 40}, 0, 1, 1, 53.2},
                      CasoDificultad{"un_tercio_sobre_cinco", {50, 50, 61}, 0, 1, 1, 161.0 / 3},
                      CasoDificultad{"ninguna_sobre_seis", {59, 40, 40, 40, 40, 40}, 0, 1, 0, 259.0 / 6},
                      CasoDificultad{"un_sexto_sobre_cinco", {61, 40, 40, 40, 40, 40}, 0, 1, 0, 261.0 / 6},
                      CasoDificultad{"sin_nota_util", {10, 11, 10}, 0, 0, 0, 0.0},
                      CasoDificultad{"diez_y_once_no_cuentan", {10, 11, 70}, 1, 0, 0, 70.0},
                      CasoDificultad{"sin_universidades", {}, 0, 0, 0, 0.0},
                      // Every one of 125 universities counts, past the first hundred.
                      CasoDificultad{"ciento_veinticinco", std::vector<int>(125, 59) , 0, 1, 0, 59.0}),
    NombrePorValor());

// ---------------------------------------------------------------------------
// Universities page
// ---------------------------------------------------------------------------

TEST_F(Paginas, UniversidadesAgrupadasPorRegionEnOrdenDeCodigo) {
  universidad(1, 13, "Universidad Complutense de Madrid");
  universidad(2, 1, "Universidad de Sevilla");
  universidad(3, 13, "Universidad Autónoma de Madrid");
  notas(1, {{1, 125}, {2, 65}, {3, 10}});
  // Region 5 has no university of degree 1, so the page must clear this mark (checked at the end).
  RegionesMarcadas[5] = {1, 9};  // a stale mark of an earlier page

  // With 0 the lines go into LineasTrabajo from index 1, and the count comes back. Regions come in
  // ascending code (1 before 13). Inside a region, universities keep their row order: Complutense,
  // row 1, comes before Autónoma, row 3.
  const int total = PaginaUniversidades(1, 0);
  const QStringList esperadas = {
      QStringLiteral("-                 Dónde se estudia"),
      QStringLiteral("Not."),
      QStringLiteral("- Region 1").leftJustified(60),
      QStringLiteral("<Universidad de Sevilla              6,5"),
      QStringLiteral("- Region 13").leftJustified(60),
      QStringLiteral("<Universidad Complutense de Madrid  12,5"),
      QStringLiteral("<Universidad Autónoma de Madrid       - "),
  };
  // This is an ASSERT because the loop below indexes the expected list by the returned count.
  ASSERT_EQ(total, esperadas.size());
  for (int i = 1; i <= total; ++i) EXPECT_EQ((*LineasTrabajo)[i].str(), esperadas[i - 1]) << i;
  // The first row of a region is its heading's grid row (line i is row i - 1).
  EXPECT_EQ(RegionesMarcadas[1].marcada, 1);
  EXPECT_EQ(RegionesMarcadas[1].primeraFila, 2);
  EXPECT_EQ(RegionesMarcadas[13].primeraFila, 4);
  EXPECT_EQ(RegionesMarcadas[5].marcada, 0);
  EXPECT_EQ(RegionesMarcadas[5].primeraFila, 0);

  // For the printout the page follows the lines already built.
  (*LineasTrabajo)[1] = QStringLiteral("antes");
  EXPECT_EQ(PaginaUniversidades(1, 1), total);
  EXPECT_EQ((*LineasTrabajo)[1].str(), QStringLiteral("antes"));
  EXPECT_EQ((*LineasTrabajo)[3].str(), QStringLiteral("Not."));
  EXPECT_EQ(RegionesMarcadas[13].primeraFila, 4);

  // No universities: the two header lines; no degree: nothing.
  notas(2, {});
  // Only the heading and "Not." remain, and marks from the previous page are cleared.
  EXPECT_EQ(PaginaUniversidades(2, 0), 2);
  EXPECT_EQ(RegionesMarcadas[13].marcada, 0);
  // Degree 0 and degree 4, which is past NumCarreras = 3, both give an empty page.
  EXPECT_EQ(PaginaUniversidades(0, 0), 0);
  EXPECT_EQ(PaginaUniversidades(4, 0), 0);
}

// ---------------------------------------------------------------------------
// Requirements
// ---------------------------------------------------------------------------

TEST_F(Paginas, RequisitosMateriasClaveRamaYCierre) {
  // Each caption reads "t<n>", so the expected lines show which caption lands where.
  for (int n : {55, 277, 674, 720, 721, 722, 723, 724, 725, 726, 727, 728, 730, 731, 732, 717, 711, 712, 713, 714, 715})
    txt[n] = QStringLiteral("t%1").arg(n);
  // Subject names are padded to 70, but the expected lines hold no padding, so trailing blanks are
  // dropped.
  NumMateriasBachillerato = 30;
  for (int s = 1; s <= 30; ++s) MateriasBachillerato[s] = QStringLiteral("Materia %1").arg(s).leftJustified(70);
  NombresRamas[2] = QStringLiteral("Ciencias");
  RamaDeCarrera[1] = 2;
  // Key subjects 21 and 5, then the end mark: 21 is not listed again with the branch's.
  DatosGrados[1][R::Materia1] = 21;
  DatosGrados[1][R::Materia2] = 5;
  // The 50 ends the key subjects, so subject 7 after it never shows up.
  DatosGrados[1][R::Materia3] = 50;
  DatosGrados[1][R::Materia4] = 7;
  // Marks 6,5 and 6,4 make the difficulty line "t721 6.5", with a point rather than
  // TextoNotaCorte's comma.
  notas(1, {{1, 65}, {2, 64}});

  // The lines are written from the given start plus one, and the index of the last line comes
  // back.
  const int i = AnadirRequisitos(1, 0);
  QStringList lineas;
  for (int k = 1; k <= i; ++k) lineas << (*LineasTrabajo)[k].str();
  // After "t727" the branch lists subjects 3, 11 and 19. Subject 21 is left out because it is
  // already a key subject.
  const QStringList esperadas = {"-     t277", "", "t674", "t721 6.5", "", "t723", "t724", "Ciencias", "",
                                 "-  t725", "t726", "<  Materia 21", "<  Materia 5", "    t55", "", "t727",
                                 "<  Materia 3", "<  Materia 11", "<  Materia 19", "", "t730"};
  EXPECT_EQ(lineas, esperadas);

  // The advice lines close the page; nothing for no degree.
  EXPECT_EQ(AnadirConsejosAcceso(i), i + 9);
  EXPECT_EQ((*LineasTrabajo)[i + 4].str(), QStringLiteral("- t717"));
  // With degree 0 the start index comes back unchanged and nothing is written.
  EXPECT_EQ(AnadirRequisitos(0, 7), 7);

  // A 50 in the second place ends the list after the first subject; branch 1 names the
  // humanities subjects by caption.
  DatosGrados[2][R::Materia1] = 4;
  DatosGrados[2][R::Materia2] = 50;
  DatosGrados[2][R::Materia3] = 6;
  RamaDeCarrera[2] = 1;
  // Degree 2 has no marks in the tables.
  const int j = AnadirRequisitos(2, 0);
  lineas.clear();
  for (int k = 1; k <= j; ++k) lineas << (*LineasTrabajo)[k].str();
  EXPECT_TRUE(lineas.contains(QStringLiteral("<  Materia 4")));
  EXPECT_FALSE(lineas.contains(QStringLiteral("<  Materia 6")));
  // Branch 1 prints caption 728 as one of its subject lines.
  EXPECT_TRUE(lineas.contains(QStringLiteral("<  t728")));
  // No usable mark: no difficulty line at all.
  EXPECT_EQ(lineas.mid(2, 2), (QStringList{"t674", ""}));

  // Key subjects that already name every subject of the branch: no heading over nothing.
  RamaDeCarrera[3] = 5;
  DatosGrados[3][R::Materia1] = 3;
  DatosGrados[3][R::Materia2] = 21;
  DatosGrados[3][R::Materia3] = 19;
  DatosGrados[3][R::Materia4] = 11;
  // Branch 5 only matters through the key subjects 3, 21, 19 and 11 that the test expects to cover
  // it.
  const int k = AnadirRequisitos(3, 0);
  lineas.clear();
  for (int n = 1; n <= k; ++n) lineas << (*LineasTrabajo)[n].str();
  EXPECT_FALSE(lineas.contains(QStringLiteral("t727")));
  EXPECT_EQ(lineas.mid(lineas.size() - 3), (QStringList{"<  Materia 11", "", "t730"}));  // one blank
}

// ---------------------------------------------------------------------------
// grados.txt
// ---------------------------------------------------------------------------

TEST_F(Paginas, SeccionDeGradosEntreMarcas) {
  datos.escribir(QStringLiteral("grados.txt"),
                 L1("<<101\nMedicina\nMedicina\nPerfil\n<<no es marca\nTexto\n"
                    "x << 45 marca en medio de la línea\nno se muestra\nDerecho\nCuerpo á\n<<45 otra\n<<  7\n"
                    "siete\nSiete\nfin sin marca después\n"));
  const QString ruta = datos.ruta(QStringLiteral("grados.txt"));
  // The code is right-aligned in three columns after "<<".
  EXPECT_EQ(MarcaGrados(45), QStringLiteral("<< 45"));
  EXPECT_EQ(MarcaGrados(7), QStringLiteral("<<  7"));

  const SeccionPerfil a = SeccionDeGrados(ruta, 101);
  EXPECT_EQ(a.estado, SeccionPerfil::Leida);
  EXPECT_EQ(a.lineas, (QStringList{"Medicina", "Perfil"}));

  // The marker may stand inside its line and the line after it is never shown; the
  // section ends at the next line holding "<<"; the text is Latin-1.
  const SeccionPerfil b = SeccionDeGrados(ruta, 45);
  EXPECT_EQ(b.lineas, (QStringList{"Derecho", "Cuerpo á"}));

  // A section with no marker line after it, and a code with no section.
  for (int codigo : {7, 999}) {
    // Section 7 has a marker but no closing line, and 999 has no marker at all. Both give 101
    // lines, the first of which is two blanks.
    const SeccionPerfil s = SeccionDeGrados(ruta, codigo);
    EXPECT_EQ(s.estado, SeccionPerfil::SinSeccion) << codigo;
    EXPECT_EQ(s.lineas.size(), 101);
    EXPECT_EQ(s.lineas.front(), QStringLiteral("  "));
  }
  // A missing file is told apart from a missing section.
  EXPECT_EQ(SeccionDeGrados(datos.ruta(QStringLiteral("no_hay.txt")), 101).estado, SeccionPerfil::SinFichero);

  // The language folder's file first.
  RutaDatos = datos.datos();
  CarpetaIdioma = QStringLiteral("cas/");
  EXPECT_EQ(RutaGradosTxt(), ruta);
  datos.escribir(QStringLiteral("cas/grados.txt"), "<<101\n");
  EXPECT_EQ(RutaGradosTxt(), datos.ruta(QStringLiteral("cas/grados.txt")));
}

// ---------------------------------------------------------------------------
// Double degrees
// ---------------------------------------------------------------------------

TEST_F(Paginas, DoblesGradosPorUniversidad) {
  // There are three universities, each in a region, and each holds numbered pairs of degrees with
  // their notes.
  NumDobles = 3;
  const char* unis[] = {"Universidad de Sevilla", "Universidad de Murcia", "Universidad Complutense"};
  const int regiones[] = {1, 14, 13};
  for (int u = 1; u <= 3; ++u) {
    UniversidadesDobles[u] = QString::fromUtf8(unis[u - 1]);
    RegionDobles[u] = regiones[u - 1];
  }
  // Writes pair p of university u. Slot 0 keeps the highest p, so pairs can be added in any order.
  auto par = [](int u, int p, int a, int b, const char* nota) {
    DobleCarreraA[u][p] = a;
    DobleCarreraB[u][p] = b;
    NotaDoble[u][p] = nota;
    NumDoblesUniversidad[u][0] = qMax(NumDoblesUniversidad[u][0], p);
  };
  par(1, 1, 1, 2, "12,5");
  par(1, 2, 3, 1, "11,0");
  par(2, 1, 2, 3, " 9,0");
  par(3, 1, 1, 0, "10,0");  // partner of unknown code
  par(3, 2, 1, 1, " 8,0");  // the degree on both sides

  // Regions 1 and 13 hold a pair with degree 1. Murcia, in region 14, only pairs 2 with 3.
  EXPECT_TRUE(MarcarRegionesDobles(1));
  EXPECT_EQ(RegionesMarcadas[1].marcada, 1);
  EXPECT_EQ(RegionesMarcadas[13].marcada, 1);
  EXPECT_EQ(RegionesMarcadas[14].marcada, 0);

  // For each university with degree 1 there is a "- " heading, then "+ " and the other degree
  // padded to 47, then the note. The pair with partner 0 gives no line. The pair with the degree
  // on both sides gives two identical lines, hence the count of 6.
  const QStringList l = LineasDobles(1);
  ASSERT_EQ(l.size(), 6);
  EXPECT_EQ(l[0], QStringLiteral("- Universidad de Sevilla"));
  EXPECT_EQ(l[1], QStringLiteral("+ Derecho").leftJustified(47) + QStringLiteral("12,5"));
  EXPECT_EQ(l[2], QStringLiteral("+ Historia").leftJustified(47) + QStringLiteral("11,0"));
  EXPECT_EQ(l[3], QStringLiteral("- Universidad Complutense"));
  EXPECT_EQ(l[4], QStringLiteral("+ Medicina").leftJustified(47) + QStringLiteral(" 8,0"));
  EXPECT_EQ(l[5], l[4]);

  // A partner's name full of accents keeps the note in its columns.
  (*NombresCarreras)[3] = QString::fromUtf8("Historia ÁÉÍÓÚ áéíóú ñÑ üÜ àè");
  // The padding is measured in QString characters, so the note still starts at column 47.
  EXPECT_EQ(LineasDobles(1)[2].mid(47, 4), QStringLiteral("11,0"));

  // A degree in no double degree.
  for (int d = 1; d <= 3; ++d) NumDoblesUniversidad[d][0] = 0;
  // All three counts are zero, so degree 2 is found nowhere. The call returns false and clears the
  // region 1 mark set before.
  EXPECT_FALSE(MarcarRegionesDobles(2));
  EXPECT_EQ(RegionesMarcadas[1].marcada, 0);
  EXPECT_TRUE(LineasDobles(2).isEmpty());
}

// ---------------------------------------------------------------------------
// Cut-off ranking
// ---------------------------------------------------------------------------

TEST_F(Paginas, GradosConCorteSegunElUmbral) {
  // Degree 1 has 65 and 72, degree 2 has 65 and 55, and degree 3 has only 10s.
  notas(1, {{4, 65}, {5, 72}, {6, 10}});
  notas(2, {{4, 65}, {5, 55}, {6, 10}});
  notas(3, {{4, 10}, {5, 10}});

  // The threshold is in tenths, and the count of degrees with at least one mark at or above it
  // comes back.
  ASSERT_EQ(ListarCorte(60), 2);
  EXPECT_EQ(CarreraCorte[1], 1);
  // The text is the count that passes, then the total in parentheses. Degree 1 shows 2 of 2, not
  // 3, so its mark of 10 is outside the total.
  EXPECT_EQ(TextoCuentaCorte(UniversidadesCorte[1][0], TotalCorte[1]), QStringLiteral(" 2  ( 2)"));
  // Rows that pass keep their original order: 72 was row 2 and is second here.
  EXPECT_EQ(UniversidadesCorte[1][2], 5);
  EXPECT_EQ(NotasCorte[1][2], 72);
  EXPECT_EQ(CarreraCorte[2], 2);
  EXPECT_EQ(TextoCuentaCorte(UniversidadesCorte[2][0], TotalCorte[2]), QStringLiteral(" 1  ( 2)"));
  // Two-digit counts and totals fill their fields, and a three-digit total widens the parentheses.
  EXPECT_EQ(TextoCuentaCorte(12, 125), QStringLiteral("12  (125)"));

  // Nothing reaches 8; a mark equal to the threshold counts.
  EXPECT_EQ(ListarCorte(80), 0);
  EXPECT_EQ(ListarCorte(72), 1);
  EXPECT_EQ(NotasCorte[1][1], 72);
}

TEST_F(Paginas, GradosConCorteCabenTodosLosGradosYUniversidades) {
  // Every degree gets every university row with mark 130, so the result tables must hold
  // kMaxCarreras degrees of kMaxValoresCarrera rows each.
  NumCarreras = kMaxCarreras;
  for (int d = 1; d <= kMaxCarreras; ++d) {
    for (int u = 1; u <= kMaxValoresCarrera; ++u) {
      (*NotasCorteDeCarrera)[d][u] = 130;
      (*UniversidadesDeCarrera)[d][u] = static_cast<Byte>(u);
    }
    (*NotasCorteDeCarrera)[d][0] = (*UniversidadesDeCarrera)[d][0] = kMaxValoresCarrera;
  }
  ASSERT_EQ(ListarCorte(60), kMaxCarreras);
  EXPECT_EQ(UniversidadesCorte[kMaxCarreras][0], kMaxValoresCarrera);
  EXPECT_EQ(UniversidadesCorte[kMaxCarreras][kMaxValoresCarrera], kMaxValoresCarrera);
}

// ---------------------------------------------------------------------------
// Weighting documents
// ---------------------------------------------------------------------------

TEST_F(Paginas, DocumentosDePonderacion) {
  // The extension may be in any case. The .txt file, the file with no extension and the folder
  // named carpeta.pdf are left out, and the names come back sorted without regard to case.
  for (const char* f : {"pdf/b.PDF", "pdf/A.pdf", "pdf/c.txt", "pdf/sin_extension", "pdf/d.Pdf"})
    datos.escribir(QString::fromLatin1(f), "x");
  QDir().mkpath(datos.ruta(QStringLiteral("pdf/carpeta.pdf")));
  EXPECT_EQ(ListarPDFs(datos.ruta(QStringLiteral("pdf"))), (QStringList{"A.pdf", "b.PDF", "d.Pdf"}));
  EXPECT_TRUE(ListarPDFs(datos.ruta(QStringLiteral("no_hay"))).isEmpty());

  EXPECT_EQ(UrlPonderacion(QStringLiteral("vexo.example"), QStringLiteral("UNED #1 100%?.pdf")),
            QStringLiteral("https://vexo.example/materiales/Ponderacion/UNED%20%231%20100%25%3F.pdf"));

  RutaDatos = datos.datos();
  // WebDelFabricante reads Web from [Configura] in ajustes.ini under RutaDatos.
  datos.escribir(QStringLiteral("ajustes.ini"), "[Sendara]\nIdioma=0\n\n[Configura]\nWeb=host.example\n");
  EXPECT_EQ(WebDelFabricante(), QStringLiteral("host.example"));
}
