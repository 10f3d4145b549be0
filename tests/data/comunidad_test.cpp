// What the region list and the module menu's entries build without a window: a
// university's list of degrees, the plastic-arts schools of a category, the double-degree
// menu and partners, an other study's block, the masters page and where the sports rows
// lead. Tables are filled by hand.

#include <gtest/gtest.h>

#include "data/enlace.h"
#include "support/datos_prueba.h"

using R = TRegistroGrado;
using platform::TrimRightPas;

namespace {

// The helpers fill the shared tables directly, so each test sets exactly the counts and rows the
// function under test reads.
class Comunidad : public PruebaConDatos {
 protected:
  // The degree i taught at the universities given, with a mark and a title at each.
  static void Grado(int i, const char* nombre, int rama, std::initializer_list<std::array<int, 3>> ofertas) {
    (*NombresCarreras)[i] = RellenarYCortar(QString::fromUtf8(nombre), 60);
    // The branch goes into both RamaDeCarrera and the degree's DatosGrados row, so either table
    // gives the same answer.
    RamaDeCarrera[i] = DatosGrados[i][R::Rama] = rama;
    int j = 0;
    // Offers take slots 1..j of the university, mark and title tables. Slot 0 of each of the three
    // then receives the count j, so an empty list leaves the degree with zero offers.
    for (const auto& o : ofertas) {
      ++j;
      (*UniversidadesDeCarrera)[i][j] = static_cast<Byte>(o[0]);
      (*NotasCorteDeCarrera)[i][j] = static_cast<Byte>(o[1]);
      TitulosDeCarrera[i][j] = static_cast<Byte>(o[2]);
    }
    (*UniversidadesDeCarrera)[i][0] = (*NotasCorteDeCarrera)[i][0] = TitulosDeCarrera[i][0] = static_cast<Byte>(j);
  }
  // NumDoblesUniversidad[u][0] is incremented before use, so pairs are 1-based and slot 0 always
  // holds university u's pair count.
  static void Par(int u, int a, int b, const char* nota) {
    const int k = ++NumDoblesUniversidad[u][0];
    DobleCarreraA[u][k] = a;
    DobleCarreraB[u][k] = b;
    NotaDoble[u][k] = QString::fromLatin1(nota);
  }
  // One string per row as "name|mark|degree", with the name's trailing blanks trimmed. Headings
  // and separators carry degree 0.
  static QStringList Filas(const ListaUniversidad& l) {
    QStringList r;
    for (int k = 0; k < l.filas(); ++k)
      r << TrimRightPas(l.nombre[k]) + QStringLiteral("|") + l.nota[k] + QStringLiteral("|%1").arg(l.carrera[k]);
    return r;
  }
};

}  // namespace

TEST_F(Comunidad, GradosDeUnaUniversidadAgrupadosDesde16ConSusDobles) {
  NumUniversidades = 2;
  for (int b = 1; b <= 5; ++b) NombresRamas[b] = QStringLiteral("Rama %1").arg(b);
  txt[242] = QStringLiteral("Dobles grados");
  NumTitulosUniversitarios = 1;
  const QString largo = QStringLiteral("Grado en Estudios Muy Largos de Cosas Variadas y Otras Cosas Más");
  TitulosUniversitarios[1] = largo;
  // Degrees 1..15 at both universities (odd ones in branch 4, even ones in 2), 16 and 17
  // (no branch) at the first only; degree 1 under a specific title at the first.
  NumCarreras = 17;
  for (int i = 1; i <= 17; ++i) {
    const QByteArray nombre = QStringLiteral("Grado %1").arg(i).toUtf8();
    // Marks are bytes in tenths. The expected rows show 10 as "  - ", 125 as "12,5" and 65 as "
    // 6,5".
    const int nota = i == 2 ? 10 : i == 4 ? 125 : 65;
    if (i <= 15)
      Grado(i, nombre.constData(), i % 2 ? 4 : 2, {{1, nota, i == 1 ? 1 : 0}, {2, 65, 0}});
    else
      Grado(i, nombre.constData(), i == 17 ? 0 : 2, {{1, nota, 0}});
  }
  NumDobles = 2;
  Par(1, 1, 2, "12,8");
  Par(1, 0, 3, "10,0");   // an unknown code: left out
  Par(1, 3, 18, "11,0");  // beyond the degrees: left out

  const ListaUniversidad l = ListaDeUniversidad(1);
  // University 1 lists sixteen branch-coded degrees and is grouped by branch: branch 2 with the
  // even degrees 2..16, then branch 4 with the odd ones. Degree 1 shows under its specific title,
  // cut to 51 characters after "<". Degree 17 has branch 0 and gets no row. A blank separator, the
  // doubles heading, the pair (title cut to 52, mark 12,8), its partner and a dash line close the
  // list.
  QStringList esperado{"-   Rama 2|     |0"};
  for (int i = 2; i <= 16; i += 2)
    esperado << QStringLiteral("<Grado %1| %2|%1").arg(i).arg(i == 2 ? "  - " : i == 4 ? "12,5" : " 6,5");
  esperado << QStringLiteral("-   Rama 4|     |0") << QStringLiteral("<") + largo.left(51) + QStringLiteral("|  6,5|1");
  for (int i = 3; i <= 15; i += 2) esperado << QStringLiteral("<Grado %1|  6,5|%1").arg(i);
  esperado << "| |0" << QStringLiteral("-                Dobles grados|     |0") << largo.left(52) + QStringLiteral("| 12,8|0")
           << " + Grado 2|     |0" << "                 -----|     |0";
  EXPECT_EQ(Filas(l), esperado);
  for (const QString& n : l.nombre) EXPECT_LE(n.size(), 52);

  // Fifteen rows stay in degree order, each degree under its name; no pair, no heading.
  const ListaUniversidad l2 = ListaDeUniversidad(2);
  // University 2 offers only 15 degrees, which stay ungrouped in degree order.
  ASSERT_EQ(l2.filas(), 15);
  EXPECT_EQ(TrimRightPas(l2.nombre[0]), QStringLiteral("<Grado 1"));
  EXPECT_EQ(TrimRightPas(l2.nombre[14]), QStringLiteral("<Grado 15"));
  // Degree 1 has title 1 only at university 1. University 3 lies beyond NumUniversidades and lists
  // nothing.
  EXPECT_EQ(TituloEnUniversidad(1, 1), 1);
  EXPECT_EQ(TituloEnUniversidad(1, 2), 0);
  EXPECT_EQ(ListaDeUniversidad(3).filas(), 0);
}

TEST_F(Comunidad, EscuelasDeUnaCategoriaDeArtesPlasticas) {
  NumComunidades = 19;
  (*Comunidades)[13] = QStringLiteral("13Madrid");
  (*Comunidades)[14] = QStringLiteral("14Murcia");
  QStringList f{"Introducción", "f1"};
  // Seventeen category lines, 0..16, sit between the "f1" and "f2" markers. The school records
  // follow in pairs: a header line, then an address line.
  for (int k = 0; k <= 16; ++k) f << QStringLiteral("  Categoría %1").arg(k);
  f << "f2";
  // A header is a two-digit region code, the name padded to 22 characters, the phone, a blank and
  // the category numbers it teaches.
  auto escuela = [](const char* region, const char* nombre, const char* tel, const char* grupos) {
    return QString::fromLatin1(region) + QString::fromUtf8(nombre).leftJustified(22) + QString::fromLatin1(tel) +
           QStringLiteral(" ") + QString::fromLatin1(grupos);
  };
  f << escuela("13", "Escuela de Arte Madrid", "912345678", " 0 3 0") << "Calle Mayor 1"
    << escuela("14", "Escuela de Murcia", "968000000", " 3") << "Plaza 2"
    << escuela("13", "Escuela Madrid Dos", "910000000", "   0") << "Calle 3" << "04Escuela no leída    900000000  0";
  for (int k = 1; k <= f.size(); ++k) (*LineasTrabajo)[k] = f[k - 1];
  const int n = static_cast<int>(f.size());

  // A school that lists the category twice is listed twice; one region, one heading.
  const QString madrid = QStringLiteral("   Escuela de Arte Madrid  -  Tel. 912345678");
  // Each school gives its name, "  -  Tel. " and phone, then its address indented five spaces and
  // a blank line. The headings take the region's name from Comunidades without its two-digit code.
  // The region-04 line appears in no expected list.
  EXPECT_EQ(EscuelasDeCategoria(0, n, 16),
            (QStringList{"- Madrid", madrid, "     Calle Mayor 1", "", madrid, "     Calle Mayor 1", "",
                         "   Escuela Madrid Dos  -  Tel. 910000000", "     Calle 3", ""}));
  EXPECT_EQ(EscuelasDeCategoria(3, n, 16),
            (QStringList{"- Madrid", madrid, "     Calle Mayor 1", "", "- Murcia",
                         "   Escuela de Murcia  -  Tel. 968000000", "     Plaza 2", ""}));
  EXPECT_TRUE(EscuelasDeCategoria(5, n, 16).isEmpty());
  // Without its "f1" marker the file lists nothing.
  (*LineasTrabajo)[2] = QStringLiteral("xx");
  EXPECT_TRUE(EscuelasDeCategoria(0, n, 16).isEmpty());
}

// The menu has a heading for each of the five branches, trimmed and prefixed "- ". A degree
// appears under its branch, in degree order, only if some pair with known codes holds it, and a
// degree paired with itself still appears once.
TEST_F(Comunidad, MenuYParejasDeDoblesSinParesDeGradosInexistentes) {
  for (int b = 1; b <= 5; ++b) NombresRamas[b] = QStringLiteral("  Rama %1 ").arg(b);
  NumCarreras = 4;
  Grado(1, "Derecho", 3, {});
  Grado(2, "Administración y Dirección de Empresas", 3, {});
  Grado(3, "Matemáticas", 2, {});
  Grado(4, "Física", 2, {});
  NumDobles = 3;
  UniversidadesDobles[1] = QStringLiteral("Universidad A");
  UniversidadesDobles[2] = QStringLiteral("Universidad B");
  UniversidadesDobles[3] = QStringLiteral("Universidad C");
  Par(1, 1, 2, "12,0");
  Par(1, 0, 4, "10,0");  // an unknown code: Física forms no double degree
  Par(2, 3, 3, "11,0");  // a degree paired with itself
  Par(3, 2, 1, " -  ");
  Par(3, 1, 9, "10,0");  // beyond the degrees

  QStringList menu;
  for (const FilaDobles& f : MenuDobles()) menu << TrimRightPas(f.texto) + QStringLiteral("=%1").arg(f.carrera);
  EXPECT_EQ(menu, (QStringList{"- Rama 1=0", "- Rama 2=0", "Matemáticas=3", "- Rama 3=0", "Derecho=1",
                               "Administración y Dirección de Empresas=2", "- Rama 4=0", "- Rama 5=0"}));

  // Each university holding a pair with degree 1 gets a heading indented eight spaces, then one
  // line per pair, cut to 70. A blank line parts the universities. Universidad C's pair (2, 1) is
  // still written with Derecho first, and its pair with 9 is left out.
  const QString ade = (*NombresCarreras)[2];
  EXPECT_EQ(ParejasDeCarrera(1), (QStringList{"        Universidad A", (" Derecho. + " + ade).left(70), "",
                                              "        Universidad C", (" Derecho. + " + ade).left(70)}));
  // The own name goes on a pair line cut to 20 characters plus a period, while the partner keeps
  // its full name. value(1) is the first pair line under the heading.
  EXPECT_EQ(ParejasDeCarrera(2).value(1), (QStringLiteral(" Administración y Dir. + ") + (*NombresCarreras)[1]).left(70));
  const QString mates = QStringLiteral(" Matemáticas. + ") + (*NombresCarreras)[3];
  // The pair of Matemáticas with itself yields two identical lines.
  EXPECT_EQ(ParejasDeCarrera(3), (QStringList{"        Universidad B", mates.left(70), mates.left(70)}));
  EXPECT_TRUE(ParejasDeCarrera(4).isEmpty());
  // Degree 0, as a menu heading row carries, has no pairs.
  EXPECT_TRUE(ParejasDeCarrera(0).isEmpty());  // a branch heading
}

TEST_F(Comunidad, BloqueDeUnOtroEstudioHastaDosLineasEnBlanco) {
  NumOtrosEstudios = 2;
  auto& a = (*AsignaturasOtros)[1];
  const char* lineas[] = {"-Acceso", "", "Texto uno", "                 sigue tras 16 blancos", "", "Fuera"};
  for (int k = 1; k <= 6; ++k) a[k] = QString::fromUtf8(lineas[k - 1]);
  // Line 2 alone is no end; lines 4 and 5 are blank in their first 16 characters.
  EXPECT_EQ(BloqueOtroEstudio(1), (QStringList{"-Acceso", "", "Texto uno"}));
  // With no blank pair of lines at all, the block stops at 50 lines.
  for (int k = 1; k <= 60; ++k) (*AsignaturasOtros)[2][k] = QStringLiteral("Línea %1").arg(k);
  const QStringList todas = BloqueOtroEstudio(2);
  ASSERT_EQ(todas.size(), 50);
  EXPECT_EQ(todas.last(), QStringLiteral("Línea 50"));
  // Study 3 lies beyond NumOtrosEstudios and study 0 lies before the first, so neither has a
  // block.
  EXPECT_TRUE(BloqueOtroEstudio(3).isEmpty());
  EXPECT_TRUE(BloqueOtroEstudio(0).isEmpty());
}

TEST_F(Comunidad, PaginaDeMasteresYDestinosDeLaListaDeDeportes) {
  // The file is written in Latin-1 with CRLF breaks. LeerMaster returns its lines without the
  // breaks and keeps the empty one.
  datos.escribir(QStringLiteral("cas/master.txt"), L1("-Qué es\r\nUn título.\r\n\r\n-Acceso\r\nÚltima"));
  const PaginaMaster p = LeerMaster(datos.ruta(QStringLiteral("cas/master.txt")));
  EXPECT_TRUE(p.leida);
  EXPECT_EQ(p.lineas, (QStringList{"-Qué es", "Un título.", "", "-Acceso", "Última"}));
  // A missing file is reported through leida being false, with no lines and no exception.
  const PaginaMaster falta = LeerMaster(datos.ruta(QStringLiteral("cas/no_hay.txt")));
  EXPECT_FALSE(falta.leida);
  EXPECT_TRUE(falta.lineas.isEmpty());

  // Each row is routed by its list index together with its text. Index 2 opens the sports
  // document, 20 to 22 open fixed web pages, and 0 or -1 lead nowhere.
  struct Caso {
    int indice;
    const char* fila;
    DestinoOtros::Tipo tipo;
    const char* url;
    int estudio;
  };
  const Caso casos[] = {
      {2, "  1 Lo que sea", DestinoOtros::DocumentoDeportes, "http://vexo.example/materiales/est/DeportesCentros.pdf", 0},
      {0, "   ENSEÑANZAS DEPORTIVAS", DestinoOtros::Nada, "", 0},
      {20, "  1 Cursos superiores", DestinoOtros::Web, "http://www.todofp.es/cursos-superiores/", 0},
      {21, "  2 Cursos", DestinoOtros::Web, "http://www.todofp.es/cursos-formacion/", 0},
      {22, "  3 Centros", DestinoOtros::Web, "http://www.todofp.es/centros/centros-estudios-no-reglados/", 0},
      {4, "Técnico Deportivo en Vela", DestinoOtros::Estudio, "", 5},
      {-1, "Sin fila", DestinoOtros::Nada, "", 0},
  };
  for (const Caso& c : casos) {
    const DestinoOtros d = DestinoFilaOtros(c.indice, QString::fromUtf8(c.fila));
    EXPECT_EQ(d.tipo, c.tipo) << c.fila;
    // The URL is only compared for the cases that name one.
    if (*c.url) {
      EXPECT_EQ(d.url, QString::fromLatin1(c.url)) << c.fila;
    }
    EXPECT_EQ(d.estudio, c.estudio) << c.fila;
  }
  // The sports document is read from under the data folder, not from the URL shown for its row.
  EXPECT_EQ(RutaDocumentoDeportes(), RutaDatos + QStringLiteral("pdf/est/DeportesCentros.pdf"));
}
