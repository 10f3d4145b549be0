// The basic-level tables without a window: family headers and titles, the nine groups,
// the reading of the level's files (missing ones included), and the places by place with
// their localities.

#include <gtest/gtest.h>

#include "data/enlace.h"
#include "data/enlace_basica.h"
#include "support/datos_prueba.h"

namespace {

class TablasBasica : public PruebaConDatos {
 protected:
  void fpba(const QStringList& l) {
    for (int i = 1; i <= l.size(); ++i) (*LineasFpba)[i] = l.at(i - 1);
    NumLineasFpba = static_cast<int>(l.size());
    CalcularCabecerasFpba();
  }
};

QString lugarBasica(char letra, const char* localidad, const char* centro) {
  QString s = QString(QLatin1Char(letra)) + QString::fromUtf8(localidad).leftJustified(17, QLatin1Char(' ')) +
              QString::fromUtf8(centro);
  return (s.leftJustified(45, QLatin1Char(' ')) + QStringLiteral("Público")).leftJustified(60, QLatin1Char(' '));
}

}  // namespace

// Headers after the 26th have no number; headers far down the file keep their line; the
// last family runs to the end of the file.
TEST_F(TablasBasica, CabecerasYTitulosDeCadaFamilia) {
  QStringList l;
  for (int f = 1; f <= 27; ++f) {
    l << QStringLiteral("-Familia %1").arg(f);
    if (f == 2) for (int k = 0; k < 300; ++k) l << QStringLiteral("Relleno %1").arg(k);
    if (f == 26 || f == 27) l << QStringLiteral("Título %1 A").arg(f) << QStringLiteral("Título %1 B").arg(f);
  }
  fpba(l);
  EXPECT_EQ(CabecerasFpba[0], 26);
  EXPECT_GT(CabecerasFpba[26], 255);
  EXPECT_EQ(NombreFamiliaBasica(26), "Familia 26");
  // Family 26 is followed by the ignored 27th header and its titles.
  EXPECT_EQ(TitulosDeFamiliaBasica(26).size(), 5);
  EXPECT_TRUE(TitulosDeFamiliaBasica(3).isEmpty());
  EXPECT_TRUE(TitulosDeFamiliaBasica(0).isEmpty());
  EXPECT_TRUE(TitulosDeFamiliaBasica(27).isEmpty());
  EXPECT_FALSE(EsTituloBasica(CabecerasFpba[26]));
  EXPECT_TRUE(EsTituloBasica(CabecerasFpba[26] + 1));
  EXPECT_FALSE(EsTituloBasica(NumLineasFpba + 1));

  fpba({"-Uno", "A", "B", "-Dos", "C", "D", "E"});
  EXPECT_EQ(TitulosDeFamiliaBasica(2), (QVector<int>{5, 6, 7}));
  EXPECT_EQ(NombreTituloBasica(6), "D");
  // A title beyond the 200 blocks has no text.
  EXPECT_TRUE(EntradasTituloBasica(201, 1, 5).isEmpty());
  EXPECT_EQ(EntradasTituloBasica(5, 1, 5).size(), 5);
}

TEST_F(TablasBasica, GruposDeFamilias) {
  const char* lineas[] = {"031901Agraria y mar", "250000  Vehículos  ", "000000Buscar por lugar", "0X0100Raro",
                          "990100Fuera de rango", "", "010203G7", "010203G8", "010203G9"};
  for (int g = 0; g < 9; ++g) (*FamiliasFP)[40 + g] = QString::fromUtf8(lineas[g]);
  CalcularGruposBasica();
  EXPECT_EQ(NombresGruposBasica[1].str(), "Agraria y mar");
  EXPECT_EQ(NombresGruposBasica[2].str(), QString::fromUtf8("Vehículos"));
  const int esperados[9][3] = {{3, 19, 1}, {25, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 1, 0},
                               {0, 0, 0},  {1, 2, 3},  {1, 2, 3}, {1, 2, 3}};
  for (int g = 1; g <= 9; ++g)
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(FamiliasGrupoBasica[g][k], esperados[g - 1][k - 1]) << g << " " << k;
}

// The files of the level over the small folder; each missing one gives its message.
TEST_F(TablasBasica, LecturaYFicherosQueFaltan) {
  IniciarEnlace(datos.programa());
  NumLugares1 = 2;
  NumLugares2 = NumLugares3 = 1;
  NumLugares4 = 2;
  LeerTablasBasica(RutaDatos, CarpetaIdioma);
  EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
  EXPECT_EQ(NumLineasFpba, 7);
  EXPECT_EQ(CabecerasFpba[0], 3);
  EXPECT_EQ(LugaresBasica1[2][2], 6);
  EXPECT_EQ(LugaresBasica4[1][1], 7);
  EXPECT_EQ(QuitarBlancosFinales((*AsignaturasBasica)[2][1]), QString::fromUtf8("Título Uno A"));
  EXPECT_EQ(NumLugares2, 1);

  for (const char* f : {"datlugbasphp", "cas/fpba", "cas/asignaba", "lu2"}) {
    SCOPED_TRACE(f);
    ReiniciarEstadoCompartido();
    DatosPrueba otros;
    otros.borrar(QString::fromLatin1(f));
    falsos.mensajes.clear();
    IniciarEnlace(otros.programa());
    LeerTablasBasica(RutaDatos, CarpetaIdioma);
    ASSERT_EQ(falsos.mensajes.size(), 1);
    EXPECT_EQ(falsos.mensajes.at(0),
              "Faltan ficheros (" + otros.ruta(QString::fromLatin1(f)) + "). Vuelva a instalar el programa");
    EXPECT_EQ(ErrorArranque, 1);
  }
}

// Localities of a province and its places grid: only places with a basic title, equal short
// names of consecutive such places merged (even when the names differ later), the chosen
// locality's first heading recorded.
TEST_F(TablasBasica, LocalidadesYCentrosDeUnaProvincia) {
  fpba({"-Uno", "Cocina", "Jardinería"});
  const QString l[] = {lugarBasica('6', "Huesca", "IES A"), lugarBasica('6', "Huesca", "IES B"),
                       lugarBasica('6', "Jaca", "IES C"),   lugarBasica('6', "Huesca", "IES D"),
                       lugarBasica('6', "Villanueva de Gállego Norte", "IES E"), lugarBasica('6', "Villanueva de Gállego Sur", "IES F"),
                       lugarBasica('I', "Teruel", "IES G")};
  NumLugares1 = 7;
  for (int r = 1; r <= 7; ++r) (*LineasLu1)[r] = l[r - 1];
  PonerTitulos(LugaresBasica1, 1, {2});
  PonerTitulos(LugaresBasica1, 2, {2, 3});
  PonerTitulos(LugaresBasica1, 4, {3, 1, 77});  // a header and a number beyond fpba are skipped
  PonerTitulos(LugaresBasica1, 5, {2});
  PonerTitulos(LugaresBasica1, 6, {3});
  PonerTitulos(LugaresBasica1, 7, {2});
  const SeccionFP s = SeccionBasica(QLatin1Char('1'));
  const LocalidadesBasica loc = LocalidadesBasicaDe(s, QLatin1Char('6'), false);
  QStringList nombres;
  for (const Localidad& x : loc.localidades) nombres << x.nombre.trimmed();
  // Jaca teaches nothing: the Huesca places around it are one locality.
  EXPECT_EQ(nombres, (QStringList{"Huesca", "Villanueva de Gál"}));
  EXPECT_EQ(LocalidadesBasicaDe(s, QLatin1Char('6'), true).localidades.size(), 5);

  const Listado lista = ListarLugaresBasica(loc, s, 2);
  QStringList t;
  for (const auto& x : lista.lineas) t << QuitarBlancosFinales(x.texto);
  EXPECT_EQ(t.mid(0, 4), (QStringList{"-Huesca           IES A", "Cocina", "", "-Huesca           IES B"}));
  EXPECT_EQ(lista.lineaElegida, 10);
  EXPECT_EQ(t.at(lista.lineaElegida), QString::fromUtf8("-Villanueva de Gállego NorteIES E"));
  EXPECT_EQ(t.at(7), "-Huesca           IES D");
  EXPECT_EQ(t.at(8), QString::fromUtf8("Jardinería"));
  EXPECT_EQ(lista.lineas.at(0).columna2, QString::fromUtf8("Público  "));
  // A listing that reaches its bound leaves out the place it cut and the later ones, and
  // says how many in its last line.
  const Listado corta = ListarLugaresBasica(loc, s, 0, 5);
  EXPECT_FALSE(corta.completo);
  ASSERT_EQ(corta.lineas.size(), 4);  // the first place whole, then the note
  EXPECT_EQ(corta.lugaresFuera, loc.filas.size() - 1);
  EXPECT_EQ(corta.lineas.last().texto, txt[747] + QStringLiteral(" ") + QString::number(corta.lugaresFuera));

  // A province without a basic title: one empty locality, no line.
  const LocalidadesBasica vacia = LocalidadesBasicaDe(s, QLatin1Char('Z'), false);
  ASSERT_EQ(vacia.localidades.size(), 1);
  EXPECT_TRUE(vacia.localidades.at(0).nombre.isEmpty());
  EXPECT_TRUE(ListarLugaresBasica(vacia, s, 1).lineas.isEmpty());
  // The big cities of this window: "2H" is not one of them.
  EXPECT_TRUE(EsCorteLargoBasica(QLatin1Char('1'), QLatin1Char('J')));
  EXPECT_FALSE(EsCorteLargoBasica(QLatin1Char('2'), QLatin1Char('H')));
}
