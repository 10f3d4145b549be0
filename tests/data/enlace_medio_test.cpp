// The intermediate-level tables, the district and zone codes of the places and the
// window-free places searches.

#include <gtest/gtest.h>

#include "data/enlace.h"
#include "support/datos_prueba.h"

namespace {

// Uses the fixture's datos folder and its falsos messages as they are.
class TablasMedio : public PruebaConDatos {};

// A place line: province letter, locality (17), centre, second column at 46.
QString lugar(char letra, const char* localidad, const char* centro, const char* col2 = "Público",
              char marca = ' ') {
  // Column 0 holds the province letter and columns 1-17 the locality. A locality longer than 17 is
  // not cut: "Zaragoza - Delicias" pushes its centre right up against it, giving "Zaragoza -
  // DeliciasIES X".
  QString s = QString(QLatin1Char(letra)) + QString::fromUtf8(localidad).leftJustified(17, QLatin1Char(' ')) +
              QString::fromUtf8(centro);
  // Padding to 44 puts the mark at index 44. Later tests read that index to see whether the mark
  // was kept or blanked.
  s = s.leftJustified(44, QLatin1Char(' ')) + QLatin1Char(marca) + QString::fromUtf8(col2);
  // Pads to 60 but never cuts. Comparisons therefore go through textos or QuitarBlancosFinales.
  return s.leftJustified(60, QLatin1Char(' '));
}

QStringList textos(const Listado& l) {
  QStringList r;
  // Trailing blanks are stripped so that expected lines can be written without their padding.
  for (const auto& x : l.lineas) r << QuitarBlancosFinales(x.texto);
  return r;
}

// Aragón (region 2: Huesca "16", Teruel "1I", Zaragoza "1J") and Cantabria (region 6,
// no province line: its own province "14") in places section 1.
class Lugares : public TablasMedio {
 protected:
  void SetUp() override {
    TablasMedio::SetUp();
    // The codes are loaded before the region entries below are overwritten, so those entries are
    // the ones the searches see.
    CargarCodigosFP();
    (*Comunidades)[2] = QStringLiteral("11Aragón");
    (*Comunidades)[6] = QStringLiteral("19Cantabria");
    (*Comunidades)[7] = QStringLiteral("xxRegión dañada");
    (*Comunidades)[20] = QStringLiteral("02Huesca");
    (*Comunidades)[21] = QStringLiteral("02Teruel");
    (*Comunidades)[22] = QStringLiteral("02Zaragoza");
    // Entries up to 22 count, which reaches the three Aragón province entries at 20-22.
    NumComunidades = 22;
    const QString l[] = {
        lugar('6', "Huesca", "IES Pirámide"),          lugar('6', "Huesca", "IES Sierra de Guara"),
        lugar('6', "Jaca", "IES Domingo Miral"),       lugar('I', "Alcañiz", "IES Bajo Aragón"),
        lugar('I', "Alcañiz", "CPIFP Bajo Aragón"),    lugar('I', "Teruel", "IES Vega del Turia"),
        lugar('J', "Zaragoza - Delicias", "IES X"),    lugar('4', "Santander", "IES Peñacastillo"),
    };
    NumLugares1 = 8;
    // Row r of lu1 is the place number that PonerTitulos and FilasDeProvincia use below.
    for (int r = 1; r <= NumLugares1; ++r) (*LineasLu1)[r] = l[r - 1];
    (*LineasFp2)[1] = QStringLiteral("Técnico en Cocina y Gastronomía");
    (*LineasFp2)[2] = QStringLiteral("-Agraria");
    (*LineasFp2)[3] = QStringLiteral("Técnico en Jardinería y Floristería");
    NumLineasFp2 = 3;
    (*TitulosFP)[1] = QStringLiteral("Técnico Superior en Dirección de Cocina");
    (*TitulosFP)[2] = QStringLiteral("Técnico Superior en Automoción");
    NumTitulosFP = 2;
    (*LineasFpba)[1] = QStringLiteral("Cocina y Restauración");
    // Basic-level lines are printed as txt[263], a blank, and the fpba line: "FP Básica Cocina y
    // Restauración".
    txt[263] = QStringLiteral("FP Básica");
    PonerTitulos(LugaresGM1, 1, {1, 3});
    PonerTitulos(LugaresGM1, 2, {3});
    PonerTitulos(LugaresGM1, 3, {1});
    // 99 is beyond fp2's three lines, so row 7 (Zaragoza) teaches nothing, and the 'J' cases list
    // nothing.
    PonerTitulos(LugaresGM1, 7, {99});  // names no title
    PonerTitulos(LugaresGM1, 8, {3});
    PonerTitulos(LugaresGS1, 1, {1});
    // Row 4 (Alcañiz, IES Bajo Aragón) has a higher-level title only. Row 5 (below) has a basic
    // title only.
    PonerTitulos(LugaresGS1, 4, {2});
    PonerTitulos(LugaresBasica1, 1, {1});
    PonerTitulos(LugaresBasica1, 5, {1});
  }
  SeccionFP s1() { return SeccionDeLugares(QLatin1Char('1')); }
};

}  // namespace

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

TEST_F(TablasMedio, TitulosCuestionarioYLugaresDelNivel) {
  RutaDatos = datos.datos();
  LeerFicheroLineas(datos.ruta("lu1"), *LineasLu1, NumLugares1, 60);
  LeerFicheroLineas(datos.ruta("lu2"), *LineasLu2, NumLugares2, 60);
  LeerFicheroLineas(datos.ruta("lu3"), *LineasLu3, NumLugares3, 60);
  LeerFicheroLineas(datos.ruta("lu4"), *LineasLu4, NumLugares4, 60);
  // Set to 1 so that the reset to 0 by CargarTablasMedio is visible.
  ModoCuestionarioGM = 1;
  CargarTablasMedio();
  EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("\n").toStdString();
  EXPECT_EQ(ModoCuestionarioGM, 0);

  ASSERT_EQ(NumLineasFp2, 4);
  EXPECT_EQ(QuitarBlancosFinales((*LineasFp2)[2]), QString::fromUtf8("Técnico en Jardinería y Floristería"));
  ASSERT_EQ(NumSeccionesFP2, 2);
  EXPECT_EQ(QuitarBlancosFinales((*SeccionesFP2)[2]), QString::fromUtf8("|Hostelería y Turismo"));
  EXPECT_EQ(LineaSeccionFP2[1], 1);
  EXPECT_EQ(LineaSeccionFP2[2], 3);
  // The entry after the last section is NumLineasFp2 + 1 (4 + 1 = 5), so the last section's lines
  // end before it.
  EXPECT_EQ(LineaSeccionFP2[3], 5);  // end mark
  EXPECT_EQ(FamiliasPrimerBloqueGM, 1);
  EXPECT_EQ(PrimerTituloGM2, 3);
  EXPECT_EQ(PrimerTituloGM3, 0);
  EXPECT_EQ(QuitarBlancosFinales(AsignaturasGM[2][1]), QString::fromUtf8("Módulo 1"));

  EXPECT_EQ(QuitarBlancosFinales((*CabeceraCuesgm)[11]), QStringLiteral("Prefiero buscar centros en el mapa"));
  ASSERT_EQ(NumPreguntasGM, 2);
  // A question line holds two digit columns and then its text. "10Me gusta el campo" gives first
  // digit 1 and second digit 0.
  EXPECT_EQ(QuitarBlancosFinales((*LineasCuesgm)[1]), QStringLiteral("10Me gusta el campo"));
  EXPECT_TRUE(QuitarBlancosFinales((*LineasCuesgm)[3]).isEmpty());
  EXPECT_EQ(PrimerDigitoGM[1], 1);
  EXPECT_EQ(SegundoDigitoGM[1], 0);
  EXPECT_EQ(PrimerDigitoGM[2], 2);
  EXPECT_EQ(SegundoDigitoGM[2], 3);

  // Places of the level follow the rows of lu1..lu4 in turn: lu4's second row is the
  // sixth line of datluggmphp.
  EXPECT_EQ(LugaresGM4[2][0], 2);
  EXPECT_EQ(LugaresGM4[2][2], 4);
  EXPECT_EQ(DatosFPM[4][1], 1);
}

TEST_F(TablasMedio, CuestionarioSinPreguntasYColumnasQueNoSonCifras) {
  QByteArray f;
  // Eleven header lines and nothing after them: the count of questions stays 0.
  for (int i = 1; i <= 11; ++i) f += "Cabecera\r\n";
  datos.escribir("cas/cuesgm", f);
  LeerTablasTitulosGM(datos.ruta("cas/"));
  EXPECT_EQ(NumPreguntasGM, 0);
  // "x7" gives 0 for the non-digit first column and 7 for the second.
  datos.escribir("cas/cuesgm", f + "x7Pregunta\r\n");
  LeerTablasTitulosGM(datos.ruta("cas/"));
  ASSERT_EQ(NumPreguntasGM, 1);
  EXPECT_EQ(PrimerDigitoGM[1], 0);
  EXPECT_EQ(SegundoDigitoGM[1], 7);
}

TEST_F(TablasMedio, FicherosQueFaltanAvisanCadaUno) {
  for (const char* f : {"cas/cuesgm", "cas/fp2", "cas/asignagm"}) datos.borrar(f);
  LeerTablasTitulosGM(datos.ruta("cas/"));
  EXPECT_EQ(ErrorArranque, 1);
  EXPECT_EQ(falsos.mensajes.size(), 4);  // fp2 is read twice
  // With its files missing, the tables stay empty rather than keeping earlier contents.
  EXPECT_EQ(NumLineasFp2, 0);
  EXPECT_EQ(NumPreguntasGM, 0);
}

// ---------------------------------------------------------------------------
// Districts and zones
// ---------------------------------------------------------------------------

TEST_F(TablasMedio, CodigosDeComarcaYZonaDeCadaLugar) {
  RutaDatos = datos.datos();
  const QString lu4[] = {lugar('1', "Alicante", "IES Jorge Juan"), lugar('A', "Terrassa", "Institut T", "P", 'k'),
                         lugar('5', "Sabadell", "Institut S", "P", 'k'),
                         lugar('5', "Barcelona", "Institut B", "P", 'K'),
                         lugar('5', "Barcelona", "Institut E", "P", 'P')};
  NumLugares4 = 5;
  for (int r = 1; r <= 5; ++r) (*LineasLu4)[r] = lu4[r - 1];
  const QString lu2[] = {lugar('1', "Albacete", "IES A"), lugar('H', "Madrid", "IES M", "P", 'a'),
                         lugar('8', "Getafe", "IES G", "P", 'b'), lugar('D', "Badajoz", "IES B", "P", 'x')};
  NumLugares2 = 4;
  for (int r = 1; r <= 4; ++r) (*LineasLu2)[r] = lu2[r - 1];
  // Rewrites the lu2 and lu4 rows in place. A marked row gets a new province letter, its mark at
  // 44 is blanked, and the code is kept apart.
  CargarComarcasFP();
  ASSERT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("\n").toStdString();

  EXPECT_EQ((*LineasLu4)[2].str().left(1), "5");
  EXPECT_EQ((*LineasLu4)[2].str().at(44), QLatin1Char(' '));
  EXPECT_EQ(CodigoComarcaLugar[1].str(), QString());
  // The stored code is the new letter followed by the old mark: 'A' with 'k' becomes "5k". Row 1
  // has no mark and gets an empty code.
  EXPECT_EQ(CodigoComarcaLugar[2].str(), "5k");
  EXPECT_EQ((*LineasLu2)[2].str().left(1), "8");
  // The 'D' row keeps its mark 'x' at 44 and gets no zone code.
  EXPECT_EQ(CodigoZonaLugar[4].str(), QString());  // after the first "D" row
  EXPECT_EQ((*LineasLu2)[4].str().at(44), QLatin1Char('x'));

  const struct {
    int comarca;
    QVector<int> filas;
  } comarcas[] = {{11, {2, 3}}, {37, {4}}, {42, {5}}, {46, {}}, {0, {}}, {99, {}}};
  for (const auto& c : comarcas) EXPECT_EQ(FilasDeComarca(c.comarca), c.filas) << c.comarca;
  const struct {
    int zona;
    QVector<int> filas;
  } zonas[] = {{1, {2}}, {2, {3}}, {3, {}}, {0, {}}, {29, {}}};
  for (const auto& z : zonas) EXPECT_EQ(FilasDeZona(z.zona), z.filas) << z.zona;
}

// ---------------------------------------------------------------------------
// Searches
// ---------------------------------------------------------------------------

TEST_F(Lugares, ProvinciasDeUnaRegion) {
  const auto aragon = ProvinciasDe(2);
  // The first code comes from the first two columns of the region's entry: "11Aragón" gives 11.
  EXPECT_EQ(aragon.primerCodigo, 11);
  ASSERT_EQ(aragon.nombres.size(), 3);
  EXPECT_EQ(QuitarBlancosFinales(aragon.nombres[2]), "Zaragoza");
  const auto cantabria = ProvinciasDe(6);
  EXPECT_EQ(cantabria.primerCodigo, 19);
  // A region with no province entries lists its own name as its only province.
  EXPECT_EQ(cantabria.nombres, QStringList({"Cantabria"}));
  EXPECT_EQ(ProvinciasDe(7).primerCodigo, 0);  // columns 1-2 are not a number
  EXPECT_EQ(ProvinciasDe(0).nombres, QStringList());
  EXPECT_EQ(NombreRegion(2), QString::fromUtf8("Aragón"));
}

TEST_F(Lugares, LocalidadesDeUnaProvincia) {
  const struct {
    char letra;
    bool todo;
    QStringList nombres;
    QVector<int> filas;
  } casos[] = {
      {'6', false, {"Huesca", "Jaca"}, {1, 3}},
      {'I', false, {}, {}},  // no intermediate-level title
      {'I', true, {"Alcañiz", "Teruel"}, {4, 6}},
      {'J', false, {}, {}},  // its only title does not exist
      {'Z', false, {}, {}},  // no place at all
  };
  for (const auto& c : casos) {
    const QChar letra = QLatin1Char(c.letra);
    const auto l = LocalidadesDe(s1(), FilasDeProvincia(s1(), letra), c.todo, EsCorteLargo('1', letra));
    QStringList nombres;
    QVector<int> filas;
    for (const auto& x : l) {
      nombres << QuitarBlancosFinales(x.nombre);
      filas << x.fila;
    }
    EXPECT_EQ(nombres, c.nombres) << c.letra << c.todo;
    EXPECT_EQ(filas, c.filas) << c.letra << c.todo;
  }
  // Zaragoza's code names its localities by 35 characters.
  EXPECT_TRUE(EsCorteLargo('1', 'J'));
  EXPECT_FALSE(EsCorteLargo('1', '6'));
  // With the long cut the name covers the centre too, as the padding leaves no gap after a
  // 19-character locality.
  EXPECT_EQ(QuitarBlancosFinales(LocalidadesDe(s1(), {7}, true, true).value(0).nombre),
            QStringLiteral("Zaragoza - DeliciasIES X"));
}

TEST_F(Lugares, RejaDeLugaresConYSinTodosLosNiveles) {
  const QString pir = QuitarBlancosFinales(lugar('6', "Huesca", "IES Pirámide").mid(1, 44));
  const QString cocina = QString::fromUtf8("Técnico en Cocina y Gastronomía");
  const QString jardin = QString::fromUtf8("Técnico en Jardinería y Floristería");
  const QString basica = QString::fromUtf8("FP Básica Cocina y Restauración");
  const struct {
    char letra;
    bool todo;
    int elegida;
    QStringList lineas;
    int lineaElegida;
  } casos[] = {
      {'6', false, 3,
       {"-" + pir, cocina, jardin, "", "-Huesca           IES Sierra de Guara", jardin, "",
        "-Jaca             IES Domingo Miral", cocina, ""},
       7},
      {'6', true, 0,
       {"-" + pir, QString::fromUtf8("GS Técnico Superior en Dirección de Cocina"), " -----", "GM " + cocina,
        "GM " + jardin, " -----", basica, "", "-Huesca           IES Sierra de Guara", "GM " + jardin, " -----", "",
        "-Jaca             IES Domingo Miral", "GM " + cocina, " -----", ""},
       0},
      // Higher level only: two separators; basic only: no separator; nothing: no line.
      {'I', true, 5,
       {QString::fromUtf8("-Alcañiz          IES Bajo Aragón"), QString::fromUtf8("GS Técnico Superior en Automoción"),
        " -----", " -----", "", QString::fromUtf8("-Alcañiz          CPIFP Bajo Aragón"), basica, ""},
       5},
      {'I', false, 4, {}, 0},
      {'J', false, 7, {}, 0},
  };
  for (const auto& c : casos) {
    const auto l = ListarLugares(s1(), FilasDeProvincia(s1(), QLatin1Char(c.letra)), c.todo, c.elegida);
    EXPECT_EQ(textos(l), c.lineas) << c.letra << c.todo;
    EXPECT_EQ(l.lineaElegida, c.lineaElegida) << c.letra << c.todo;
    EXPECT_TRUE(l.completo);
  }
  const auto l = ListarLugares(s1(), {1}, false, 0);
  EXPECT_EQ(QuitarBlancosFinales(l.lineas[0].columna2), QString::fromUtf8("Público"));
  EXPECT_EQ(l.lineas[1].titulo, 1);
  // The titulo of each line is the fp2 line number behind it: 1 and then 3.
  EXPECT_EQ(l.lineas[2].titulo, 3);
}

// A listing that reaches its bound leaves out the place it cut and every later one, and
// says so in its last line, within the bound.
TEST_F(Lugares, UnListadoLargoSeCortaEnElLimiteYLoDice) {
  // The note is txt[747], a blank and the number of places left out.
  const QString aviso = txt[747] + QStringLiteral(" 2");
  const struct {
    int limite;
    int lineas;  // the first place's block (8 lines, the last one blank) and the note
  } casos[] = {{10, 9}, {8, 8}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.limite);
    const auto l = ListarLugares(s1(), FilasDeProvincia(s1(), QLatin1Char('6')), true, 3, c.limite);
    EXPECT_FALSE(l.completo);
    EXPECT_EQ(l.lugaresFuera, 2);  // Sierra de Guara, cut halfway, and Jaca
    ASSERT_EQ(l.lineas.size(), c.lineas);
    EXPECT_EQ(l.lineas.last().texto, aviso);
    EXPECT_EQ(l.lineas.last().titulo, 0);
    EXPECT_TRUE(l.lineas.first().texto.startsWith(QStringLiteral("-Huesca")));
    EXPECT_EQ(l.lineaElegida, 0);  // the chosen place did not fit
  }
  // The places of a title in a region: the ones past the bound are counted too.
  const auto r = ListarLugaresRegion(2, 3, 2);
  // With a bound of 2, one place is counted as left out and the listing is two lines, the note
  // last.
  EXPECT_EQ(r.lugaresFuera, 1);
  ASSERT_EQ(r.lineas.size(), 2);
  EXPECT_EQ(r.lineas.last().texto, txt[747] + QStringLiteral(" 1"));
  // Room to spare: no note.
  EXPECT_TRUE(ListarLugaresRegion(2, 3).completo);
}

TEST_F(Lugares, LugaresDeUnTituloEnUnaRegion) {
  const QString blancos60(60, QLatin1Char(' '));
  EXPECT_EQ(textos(ListarLugaresRegion(2, 3)),
            QStringList({"- Huesca", QuitarBlancosFinales(lugar('6', "Huesca", "IES Pirámide").mid(1, 44)),
                         "Huesca           IES Sierra de Guara", ""}));
  const auto l = ListarLugaresRegion(2, 3);
  // The province heading keeps its trailing blanks, and the last line is 60 blanks, not an empty
  // string.
  EXPECT_EQ(l.lineas[0].texto, "- Huesca" + QString(7, QLatin1Char(' ')));
  EXPECT_EQ(l.lineas.last().texto, blancos60);
  // A single province has no heading; a title taught nowhere lists nothing.
  EXPECT_EQ(textos(ListarLugaresRegion(6, 3)),
            QStringList({QString::fromUtf8("Santander        IES Peñacastillo"), ""}));
  // No row carries title 2 at the intermediate level. Region 7's entry starts with "xx", and it
  // lists nothing.
  EXPECT_TRUE(ListarLugaresRegion(2, 2).lineas.isEmpty());
  EXPECT_TRUE(ListarLugaresRegion(7, 1).lineas.isEmpty());
}

TEST_F(TablasMedio, GruposDeFamiliasDelNivelConCamposQueNoSonNumeros) {
  for (int i = 30; i <= 38; ++i) (*FamiliasFP)[i] = QStringLiteral("010203Grupo %1  ").arg(i);
  (*FamiliasFP)[31] = QStringLiteral("04x 05  Grupo roto");
  CargarGruposFamiliasGM();
  EXPECT_EQ(NumGruposFamilias, 9);
  EXPECT_EQ(GruposFamiliasGM[1].str(), "Grupo 30");
  EXPECT_EQ(GruposFamiliasGM[2].str(), "Grupo roto");
  EXPECT_EQ(FamiliasDeGrupoGM[1][3], 3);
  // A field that is not a number is no family.
  EXPECT_EQ(FamiliasDeGrupoGM[2][1], 4);
  EXPECT_EQ(FamiliasDeGrupoGM[2][2], 0);
  EXPECT_EQ(FamiliasDeGrupoGM[2][3], 5);
}

// The same searches for the higher level: its places rows choose the localities and
// give the grid's titles, with their numbers.
TEST_F(Lugares, BusquedasDelNivelSuperior) {
  // Row 3 now has higher-level titles 2 and 1. 77 is beyond NumTitulosFP and is skipped.
  PonerTitulos(LugaresGS1, 3, {2, 1, 77});  // 77 names no title
  const auto localidades =
      LocalidadesDe(s1(), FilasDeProvincia(s1(), QLatin1Char('6')), false, false, NivelFP::Superior);
  ASSERT_EQ(localidades.size(), 2);
  EXPECT_EQ(localidades[1].fila, 3);
  EXPECT_EQ(LocalidadesDe(s1(), FilasDeProvincia(s1(), QLatin1Char('I')), false, false, NivelFP::Superior).size(), 1);

  const auto l = ListarLugares(s1(), FilasDeProvincia(s1(), QLatin1Char('6')), false, 3, kMaxLineasListado,
                               NivelFP::Superior);
  const QString dir = QString::fromUtf8("Técnico Superior en Dirección de Cocina");
  const QString aut = QString::fromUtf8("Técnico Superior en Automoción");
  EXPECT_EQ(textos(l), QStringList({"-" + QuitarBlancosFinales(lugar('6', "Huesca", "IES Pirámide").mid(1, 44)), dir, "",
                                    "-Jaca             IES Domingo Miral", aut, dir, ""}));
  // The lines are printed without the "GS " prefix, and the titles keep the order given: 2 before
  // 1. Index 3 is Jaca's header.
  EXPECT_EQ(l.lineaElegida, 3);
  EXPECT_EQ(l.lineas[4].titulo, 2);
  EXPECT_EQ(l.lineas[5].titulo, 1);
  // Every level: the same lines as for the intermediate level, and no title numbers.
  const auto todo = ListarLugares(s1(), {1}, true, 0, kMaxLineasListado, NivelFP::Superior);
  EXPECT_EQ(textos(todo), textos(ListarLugares(s1(), {1}, true, 0)));
  for (const auto& x : todo.lineas) EXPECT_EQ(x.titulo, 0);

  // Title 2 at the higher level is taught at Jaca (row 3) and at Alcañiz (row 4), each under its
  // own province heading.
  EXPECT_EQ(textos(ListarLugaresRegion(2, 2, kMaxLineasListado, NivelFP::Superior)),
            QStringList({"- Huesca", "Jaca             IES Domingo Miral", "", "- Teruel",
                         QString::fromUtf8("Alcañiz          IES Bajo Aragón"), ""}));
  EXPECT_TRUE(ListarLugaresRegion(2, 3, kMaxLineasListado, NivelFP::Superior).lineas.isEmpty());
}

TEST_F(TablasMedio, SinFilaDeLaProvinciaDNoHayCodigosDeZona) {
  RutaDatos = datos.datos();
  (*LineasLu2)[1] = lugar('H', "Madrid", "IES M", "P", 'a');
  (*LineasLu2)[2] = lugar('8', "Getafe", "IES G", "P", 'b');
  NumLugares2 = 2;
  // With no lu4 rows and no 'D' row in lu2, no zone codes are made. The mark 'b' stays at 44.
  NumLugares4 = 0;
  MarcarComarcasYZonas();
  EXPECT_EQ((*LineasLu2)[1].str().left(1), "8");  // the letter still changes
  EXPECT_EQ(CodigoZonaLugar[1].str(), QString());
  EXPECT_EQ((*LineasLu2)[2].str().at(44), QLatin1Char('b'));
}
