// The degree-advice scoring and report without the window: the items that count, the
// qualities weighting, the interests count, the marks and their text, ranking with ties,
// the mean, a group's degrees and titles, the report's lines and the saved file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "data/enlace.h"
#include "data/enlace_consejo.h"
#include "support/datos_prueba.h"
#include "support/nombre_caso.h"

namespace {

class Consejo : public PruebaConDatos {
 protected:
  void SetUp() override {
    PruebaConDatos::SetUp();
    for (int n = 1; n <= 749; ++n) txt[n] = QStringLiteral("t%1").arg(n);
    for (int g = 1; g <= kGruposConsejo; ++g) (*NombresItinerarios)[g] = QStringLiteral("Grupo %1").arg(g);
  }
  // Row g of a questionnaire table with the given items.
  static void fila(tipoarrayCues& t, int g, std::initializer_list<int> items) {
    t[g][0] = static_cast<Byte>(items.size());
    int j = 0;
    for (int i : items) t[g][++j] = static_cast<Byte>(i);
  }
  static MarcasConsejo marcas(std::initializer_list<int> ticks) {
    MarcasConsejo m;
    for (int i : ticks) m[i] = 1;
    return m;
  }
};

struct CasoLista {
  const char* nombre;
  std::vector<int> ticks;
  bool cualidades;
  std::vector<int> lista;
};
void PrintTo(const CasoLista& c, std::ostream* os) { *os << c.nombre; }

class ListaDeElegidos : public ::testing::TestWithParam<CasoLista> {};

TEST_P(ListaDeElegidos, LosItemsQueCuentanEnOrden) {
  const CasoLista& c = GetParam();
  MarcasConsejo m;
  for (int i : c.ticks) m[i] = 1;
  const QList<int> l = ListaElegida(m, 20, c.cualidades);
  EXPECT_EQ(std::vector<int>(l.begin(), l.end()), c.lista);
}

INSTANTIATE_TEST_SUITE_P(
    Consejo, ListaDeElegidos,
    ::testing::Values(CasoLista{"tres_vale_por_dos_y_uno", {3}, true, {3, 2, 1}},
                      CasoLista{"cinco_y_seis_sin_cuatro_lo_cuentan_dos_veces", {5, 6}, true, {5, 4, 6, 4}},
                      CasoLista{"seis_vale_por_cinco_y_cuatro", {6}, true, {6, 5, 4}},
                      CasoLista{"dos_y_tres_sin_uno", {2, 3}, true, {2, 1, 3, 1}},
                      CasoLista{"marcados_no_se_repiten", {1, 2, 3}, true, {1, 2, 3}},
                      CasoLista{"intereses_sin_implicados", {3, 5, 6}, false, {3, 5, 6}},
                      CasoLista{"nada_marcado", {}, true, {}}),
    NombrePorValor());

TEST_F(Consejo, EjemplosCalculadosAMano) {
  tipoarrayCues t;
  fila(t, 1, {2, 4, 20});
  fila(t, 2, {1, 5, 9, 12, 20});
  fila(t, 3, {8});
  fila(t, 4, {4});
  fila(t, 5, {1, 2, 3, 4, 5});
  // Qualities, only 3 ticked: 3, 2, 1 count; item 2 (weight 2) matches: 10 x 3.01 / 5.
  EXPECT_DOUBLE_EQ(NotaGrupo(t, 1, ListaElegida(marcas({3}), 80, true), true), 6.02);
  // Interests, 5 and 9 ticked: 10 x 2.01 / 5.
  EXPECT_DOUBLE_EQ(NotaGrupo(t, 2, ListaElegida(marcas({5, 9}), 60, false), false), 4.02);
  // A matched weighted item grows the divisor too: 10 x (0.01 + 3) / (1 + 2).
  EXPECT_NEAR(NotaGrupo(t, 3, ListaElegida(marcas({8}), 80, true), true), 10.0333, 1e-4);
  // 5 and 6 without 4: item 4 counts twice: 10 x 2.01 / 1.
  EXPECT_DOUBLE_EQ(NotaGrupo(t, 4, ListaElegida(marcas({5, 6}), 80, true), true), 20.1);
  // Every item chosen once scores just above 10.
  EXPECT_EQ(TextoNotaConsejo(NotaGrupo(t, 5, ListaElegida(marcas({1, 2, 3, 4, 5}), 60, false), false)),
            QStringLiteral("10.0"));
  // Nothing ticked: 0.1 / N(g).
  EXPECT_EQ(TextoNotaConsejo(NotaGrupo(t, 3, {}, true)), QStringLiteral(" 0.1"));
  EXPECT_EQ(TextoNotaConsejo(NotaGrupo(t, 1, {}, true)), QStringLiteral(" 0.0"));
  // A group without items scores 0 instead of dividing by zero.
  EXPECT_EQ(NotaGrupo(t, 12, ListaElegida(marcas({1, 2}), 60, false), false), 0.0);
  EXPECT_EQ(NotaGrupo(t, 12, {}, true), 0.0);
}

TEST_F(Consejo, ClasificacionConEmpatesEnOrdenDeGrupo) {
  tipoarrayCues t;
  fila(t, 2, {1});
  fila(t, 7, {1, 2});
  fila(t, 9, {1});
  CalcularConsejo(t, LineasNotaInteres, 6, marcas({1}), NotasInteres, false);
  // Groups 2 and 9 tie at 10.1, group 7 scores 5.05; the rest score 0 in group order.
  EXPECT_NEAR(NotasInteres[2], 10.1, 1e-9);
  EXPECT_NEAR(NotasInteres[7], 5.05, 1e-9);
  const int esperado[] = {2, 9, 7, 1, 3, 4, 5, 6, 8, 10, 11, 12};
  for (int r = 1; r <= 12; ++r) EXPECT_EQ(IndiceFilas[r], esperado[r - 1]) << r;
  EXPECT_EQ(LineasNotaInteres[1], QStringLiteral("Grupo 2").leftJustified(53) + QStringLiteral("10.1"));
  EXPECT_EQ(LineasNotaInteres[12], QStringLiteral("Grupo 12").leftJustified(53) + QStringLiteral(" 0.0"));
  // The marks stay in group order.
  EXPECT_EQ(NotasInteres[1], 0.0);
}

TEST_F(Consejo, LaMediaUsaLasNotasComoEstan) {
  for (int g = 1; g <= 12; ++g) {
    NotasCualidad[g] = g;
    NotasInteres[g] = 13 - g;
  }
  NotasCualidad[4] = 20;
  CalcularMediaConsejo();
  EXPECT_EQ(IndiceFilas[1], 4);  // (20 + 9) / 2
  EXPECT_EQ(LineasMediaConsejo[1].right(4), QStringLiteral("14.5"));
  EXPECT_EQ(IndiceFilas[2], 1);  // the others tie at 6.5 and keep group order
  EXPECT_EQ(IndiceFilas[12], 12);
  // After a restart an unscored test gives zeros, not the previous pupil's marks.
  OlvidarResultadosConsejo();
  NotasInteres[3] = 8;
  CalcularMediaConsejo();
  EXPECT_EQ(IndiceFilas[1], 3);
  EXPECT_EQ(LineasMediaConsejo[1].right(4), QStringLiteral(" 4.0"));
  EXPECT_EQ(LineasMediaConsejo[2].right(4), QStringLiteral(" 0.0"));
}

TEST_F(Consejo, UnNombreConAcentosNoCortaLaNota) {
  (*NombresItinerarios)[1] = QString::fromUtf8("Ciències Àrtístiques i Ènginyeria Ràpida Ùtil Òptima");
  const QString l = LineaNotaConsejo(1, 6.02);
  EXPECT_EQ(l.size(), 57);
  EXPECT_GT(platform::BytesUtf8(l), 60);
  EXPECT_EQ(l.mid(53), QStringLiteral(" 6.0"));
  // The print buffer's lines hold 65 characters, however accented: a line of 62 is kept
  // whole; in one longer the name gives up letters, never the mark.
  const QString larga = QString(5, QLatin1Char(' ')) + l;
  const QString mas = QString(10, QLatin1Char(' ')) + l;
  EXPECT_EQ(CopiarAlBuffer({larga, mas, QStringLiteral("corta")}, 7), 9);
  EXPECT_EQ((*BufferImpresion)[7].str(), larga);
  const QString enBuffer = (*BufferImpresion)[8].str();
  EXPECT_EQ(enBuffer.size(), 65);
  EXPECT_TRUE(enBuffer.endsWith(QStringLiteral(" 6.0")));
  EXPECT_TRUE(enBuffer.startsWith(QString(10, QLatin1Char(' ')) + QString::fromUtf8("Ciències")));
  EXPECT_EQ((*BufferImpresion)[9].str(), QStringLiteral("corta"));
}

class ConsejoGrupos : public Consejo {
 protected:
  void SetUp() override {
    Consejo::SetUp();
    NumCarreras = 3;
    (*NombresCarreras)[1] = QStringLiteral("Grado A");
    (*NombresCarreras)[2] = QStringLiteral("Grado B");
    (*NombresCarreras)[3] = QStringLiteral("Grado C");
    DatosGrados[1][TRegistroGrado::Itinerario1] = 3;
    DatosGrados[2][TRegistroGrado::Itinerario2] = 3;
    DatosGrados[3][TRegistroGrado::Itinerario1] = 11;
    NumTitulosFP = 2;
    (*TitulosFP)[1] = QStringLiteral("Titulo X");
    (*TitulosFP)[2] = QStringLiteral("Titulo Y");
    DatosFPS[1][1] = 3;
    DatosFPS[1][4] = 3;  // named twice: listed twice
    DatosFPS[2][2] = 5;
  }
};

TEST_F(ConsejoGrupos, LaListaDeUnGrupo) {
  const QString b60(60, QLatin1Char(' '));
  const QString t327 = QStringLiteral("t327") + QString(12, QLatin1Char(' '));
  const QString t326 = QStringLiteral("t326") + QString(12, QLatin1Char(' '));
  EXPECT_EQ(LineasGrupoConsejo(3), (QStringList{QStringLiteral("Grupo 3"), b60, t327, QStringLiteral("Grado A"),
                                                QStringLiteral("Grado B"), b60, t326, QStringLiteral("Titulo X"),
                                                QStringLiteral("Titulo X")}));
  // Group 11: the other routes where the titles heading would stand.
  EXPECT_EQ(LineasGrupoConsejo(11),
            (QStringList{QStringLiteral("Grupo 11"), b60, t327, QStringLiteral("Grado C"), b60, QStringLiteral("t386"),
                         QString(), QStringLiteral("t387"), QStringLiteral("t388"), QStringLiteral("t389")}));
}

TEST_F(ConsejoGrupos, ElInformeYElFicheroGuardado) {
  // Qualities scored, interests never: the interests table is five blanks a line.
  for (int g = 1; g <= 12; ++g) NotasCualidad[g] = g == 11 ? 9 : g == 3 ? 8 : g == 5 ? 7 : 1;
  for (int g = 1; g <= 12; ++g) LineasNotaCualidad[g] = LineaNotaConsejo(g, NotasCualidad[g]);
  OrdenarLineasNota(LineasNotaCualidad, NotasCualidad);
  CalcularMediaConsejo();
  ASSERT_EQ(IndiceFilas[1], 11);

  const QStringList r = ResumenConsejo(QStringLiteral("Ana"));
  ASSERT_EQ(r.size(), 51);
  EXPECT_EQ(r[0], QStringLiteral("t284 Ana"));
  EXPECT_EQ(r[1], QStringLiteral("t596 t597"));
  EXPECT_EQ(r[3], QString(26, QLatin1Char(' ')) + QStringLiteral("t279"));
  EXPECT_EQ(r[5], QStringLiteral("     Grupo 11").leftJustified(58) + QStringLiteral(" 9.0"));
  EXPECT_EQ(r[19], QString(26, QLatin1Char(' ')) + QStringLiteral("t280"));
  EXPECT_EQ(r[21], QStringLiteral("     "));
  EXPECT_EQ(r[35], QString(11, QLatin1Char(' ')) + QStringLiteral("t285"));
  EXPECT_EQ(r[37], QStringLiteral("     Grupo 11").leftJustified(58) + QStringLiteral(" 4.5"));
  EXPECT_EQ(r[50], QString(44, QLatin1Char(' ')) + QStringLiteral("t598"));
  for (int k : kNegritaResumen) EXPECT_FALSE(r[k].trimmed().isEmpty());

  QList<int> negritas;
  const QStringList g = GruposConsejo(negritas);
  const QString raya(29, QLatin1Char('_'));
  const QStringList esperado{
      QStringLiteral("t340"), QString(),
      // group 11
      QStringLiteral("Grupo 11"), QString(), QStringLiteral("t327"), QStringLiteral(" Grado C"), QString(),
      QStringLiteral("t386"), QString(), QStringLiteral("t387"), QStringLiteral("t388"), QStringLiteral("t389"),
      QString(), raya, QString(),
      // group 3
      QStringLiteral("Grupo 3"), QString(), QStringLiteral("t327"), QStringLiteral(" Grado A"), QStringLiteral(" Grado B"),
      QString(), QStringLiteral("t326"), QStringLiteral(" Titulo X"), QStringLiteral(" Titulo X"), QString(), raya,
      QString(),
      // group 5
      QStringLiteral("Grupo 5"), QString(), QStringLiteral("t327"), QString(), QStringLiteral("t326"),
      QStringLiteral(" Titulo Y"), QString(), raya, QString()};
  EXPECT_EQ(g, esperado);
  EXPECT_EQ(negritas, (QList<int>{2, 15, 27}));

  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Ana.TXT"));
  QString error;
  ASSERT_TRUE(GrabarInforme(ruta, r, g, error)) << error.toStdString();
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The summary without its title line, then the group lists, a line feed after each;
  // the blanks that pad a line to its columns are not written.
  QStringList escritas = r.mid(1) + g;
  for (QString& l : escritas) l = QuitarBlancosFinales(l);
  EXPECT_EQ(escritas[20], QString());  // an unscored test's line of five blanks
  EXPECT_EQ(f.readAll(), (escritas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

TEST_F(Consejo, GuardarDondeNoSePuedeNoDejaNadaYDicePorque) {
  QTemporaryDir dir;
  QString error;
  const QString ruta = dir.filePath(QStringLiteral("no/existe/Ana.TXT"));
  EXPECT_FALSE(GrabarInforme(ruta, {QStringLiteral("titulo"), QStringLiteral("uno")}, {}, error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(ruta));
}

TEST_F(Consejo, ElInformeNoPasaDeMilQuinientasLineas) {
  QStringList muchas;
  for (int k = 0; k < 2000; ++k) muchas << QStringLiteral("l%1").arg(k);
  EXPECT_EQ(CopiarAlBuffer(muchas, 51), 1500);
  EXPECT_EQ((*BufferImpresion)[1500].str(), QStringLiteral("l1449"));
  QTemporaryDir dir;
  QString error;
  ASSERT_TRUE(GrabarInforme(dir.filePath(QStringLiteral("x.TXT")), {QStringLiteral("titulo")}, muchas, error));
  QFile f(dir.filePath(QStringLiteral("x.TXT")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().count('\n'), 1500);
}

TEST_F(Consejo, FaltaUnFicheroLoDiceYLaListaQuedaVacia) {
  IniciarEnlace(datos.programa());
  ASSERT_EQ(ErrorArranque, 0);
  CargarFicherosConsejo();
  EXPECT_EQ(NumCualidades, 8);
  EXPECT_EQ(NumIntereses, 6);
  EXPECT_EQ((*LineasCualidad)[2].str().trimmed(), QString::fromUtf8("Saco notable en Matemáticas"));
  datos.borrar(QStringLiteral("cas/interes"));
  CargarFicherosConsejo();
  EXPECT_EQ(ErrorArranque, 1);
  EXPECT_EQ(NumIntereses, 0);
  ASSERT_FALSE(falsos.mensajes.isEmpty());
  EXPECT_TRUE(falsos.mensajes.last().contains(QStringLiteral("interes")));
}

}  // namespace
