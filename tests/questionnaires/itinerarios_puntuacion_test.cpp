// Scoring of the itineraries questionnaire without the window: two worked examples kept
// as fixtures (answers and expected result lines, computed by hand from the points
// table), the verdict boundaries of the short test, ties in the rankings, the second
// route, and the questionnaire files' readers.

#include <gtest/gtest.h>

#include <QFile>

#include "data/enlace.h"
#include "data/enlace_impresion.h"
#include "platform/texto.h"
#include "support/servicios_falsos.h"
#include "questionnaires/itinerarios_puntuacion.h"
#include "support/datos_prueba.h"

namespace {

// The trailing slash matters because file names such as "cuestioeso" and "respuestas" are appended
// to this folder directly.
const QString kFixture = QStringLiteral(SENDARA_FIXTURES "/itinerarios/");

// Test fixture that fills the shared global state and reads it back after scoring. It clears that
// state on both sides of each test, so swapped question lists or changed data folders do not carry
// over into the next test.
class Puntuacion : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarEstadoCompartido();
    ReiniciarPuntuacion();
    // Every text becomes its own index ("t142"), so expected lines show which text the scoring
    // picked rather than its wording.
    for (int n = 1; n <= 749; ++n) txt[n] = QStringLiteral("t%1").arg(n);
  }
  void TearDown() override {
    ReiniciarPuntuacion();
    ReiniciarEstadoCompartido();
  }

  // The fixture's questionnaire, groups and itinerary texts, with the first n questions
  // loaded and answered as the fixture's answer line says.
  void cargarEjemplo(int n, bool corto) {
    // The itinerary files are loaded before the questionnaire, from the fixture folder and its
    // "cas/" language folder.
    RutaDatos = kFixture;
    CarpetaIdioma = QStringLiteral("cas/");
    CargarFicherosItinerarios();
    LeerCuestionarioESO(kFixture + QStringLiteral("cuestioeso"));
    ASSERT_EQ(ErrorArranque, 0);
    ASSERT_EQ(NumPreguntas, 40);
    QFile f(kFixture + QStringLiteral("respuestas"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The first line holds 40 digits, one answer per question; for example, a '3' at position i-1
    // becomes answer 3 for question i.
    const QByteArray respuestas = f.readLine().trimmed();
    ASSERT_EQ(respuestas.size(), 40);
    for (int i = 1; i <= n; ++i) {
      CargarPregunta(i);
      PreguntasItinerario[i].Respuesta = respuestas[i - 1] - '0';
    }
    // Only the first n questions take part, which is how the short test uses 35 of the 40.
    PreguntasEnCurso = n;
    CuestionarioCorto = corto ? 1 : 0;
  }

  // A trailing newline leaves one empty last piece, which is dropped so that "a\nb\n" gives
  // {"a","b"}. If the file cannot be opened, the test is marked failed and the list comes out
  // empty.
  static QStringList esperado(const char* fichero) {
    QFile f(kFixture + QString::fromLatin1(fichero));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList r = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
  }

  static QStringList resultado(int n) {
    QStringList r;
    for (int k = 1; k <= n; ++k) r << QuitarBlancosFinales((*LineasResultado)[k].str());
    return r;
  }

  // Members are constructed in declaration order, so the fake services exist before con takes
  // them, and they outlive it on destruction.
  platform::ServiciosFalsos falsos;
  platform::ConServicios con{falsos};
};

TEST_F(Puntuacion, EjemploCortoVeredictoEntre5y6ConGrupoFlojo) {
  cargarEjemplo(35, true);
  const auto p = PuntuarCuestionario();
  // 2100/370 is about 5.68, which falls in the 5–6 band where the weak-group check applies.
  EXPECT_NEAR(p.nota, 2100.0 / 370, 1e-9);
  EXPECT_EQ(resultado(p.lineas), esperado("corto.esperado"));
  EXPECT_EQ(PrimeraParteSuperada, 1);
  EXPECT_EQ(LineaActualImpresion, 0);  // the short test is neither printed nor saved
}

TEST_F(Puntuacion, EjemploCompletoRankingsRutasYConsejos) {
  cargarEjemplo(40, false);
  const auto p = PuntuarCuestionario();
  EXPECT_EQ(resultado(p.lineas), esperado("completo.esperado"));
  EXPECT_EQ(LineaActualImpresion, 40);
  // Expected ranking of the 13 groups by mark, best first.
  const int orden[] = {11, 6, 7, 12, 2, 1, 8, 13, 4, 3, 10, 5, 9};
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(OrdenGrupos[k], orden[k - 1]) << k;
  EXPECT_EQ(GrupoRuta1, 11);
  EXPECT_EQ(GrupoRuta2, 1);
  // Result-line numbers of the highlighted parts: the route at 11 taking one line, the groups at
  // 15 and the advice at 30.
  EXPECT_EQ(Destacadas.ruta, 11);
  EXPECT_EQ(Destacadas.lineasRuta, 1);
  EXPECT_EQ(Destacadas.grupos, 15);
  EXPECT_EQ(Destacadas.consejos, 30);
  // The printout makes them bold, whatever another printout left in the bold list.
  LineasNegrita[2] = 99;
  CuestionarioIniciado = 1;
  // The copy returns 41, one more than the 40 result lines.
  EXPECT_EQ(CopiarResultadosImpresion(), 41);
  ASSERT_EQ(NumLineasNegrita, 4);
  const int negritas[] = {2, 11, 15, 30};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(LineasNegrita[k], negritas[k - 1]);
}

TEST_F(Puntuacion, UnaRutaLargaSigueDebajoEntera) {
  cargarEjemplo(40, false);
  // Group 1 takes group 11's questions and comes first; its two routes are long labels.
  std::swap((*CuestionarioESO)[1], (*CuestionarioESO)[11]);
  RotulosItinerario[7] = QStringLiteral("Giza eta Gizarte Zientzien Batx.");
  RotulosItinerario[6] = QStringLiteral("Zientzietako Batx. (Osasuna)");
  // Text 744 is the word that joins the two labels.
  txt[744] = QStringLiteral("edo");
  const auto p = PuntuarCuestionario();
  ASSERT_EQ(GrupoRuta1, 1);
  // r is 0-based, so r[k] holds result line k+1.
  const QStringList r = resultado(p.lineas);
  EXPECT_EQ(r[9], QStringLiteral("      Giza eta Gizarte Zientzien Batx. edo"));
  EXPECT_EQ(r[10], QStringLiteral("      Zientzietako Batx. (Osasuna)"));
  EXPECT_EQ(r[11], QString());  // no second route after group 1
  EXPECT_EQ(r[12], QString(56, QLatin1Char('_')));
  // The route's extra line moves everything below it down one: 41 lines, groups at 16 and advice
  // at 31.
  EXPECT_EQ(p.lineas, 41);
  EXPECT_EQ(Destacadas.ruta, 11);
  EXPECT_EQ(Destacadas.lineasRuta, 2);
  EXPECT_EQ(Destacadas.grupos, 16);
  EXPECT_EQ(Destacadas.consejos, 31);
  // The heading sits on the line just above the first group, which is line grupos-1, stored at
  // index grupos-2.
  EXPECT_EQ(r[Destacadas.grupos - 2], QStringLiteral("        Tus grupos"));
  CuestionarioIniciado = 1;
  CopiarResultadosImpresion();
  QList<int> negritas;
  for (int k = 1; k <= NumLineasNegrita; ++k) negritas << LineasNegrita[k];
  // The route's second line, 12, is added to the bold list after the other four entries.
  EXPECT_EQ(negritas, (QList<int>{2, 11, 16, 31, 12}));
}

// Below 5 the mark is cut rather than rounded, so 4.96 shows " 4.9" and cannot read as a pass.
// From 5 up it rounds, so 7.46 shows " 7.5".
TEST_F(Puntuacion, LaNotaGeneralNoApruebaPorRedondeo) {
  const std::pair<double, const char*> casos[] = {{4.96, " 4.9"}, {4.94, " 4.9"}, {4.5, " 4.5"},
                                                  {5.0, " 5.0"},  {5.04, " 5.0"}, {7.46, " 7.5"}};
  for (const auto& [nota, texto] : casos) EXPECT_EQ(TextoNotaGeneral(nota), QString::fromLatin1(texto)) << nota;
}

TEST_F(Puntuacion, PuntosDeCadaRespuesta) {
  struct Caso {
    int respuesta, clase, escala;
    double puntos;
  };
  const Caso casos[] = {
      {2, 9, 2, 30}, {1, 9, 2, 0}, {3, 9, 2, 0},  {2, 2, 2, 3},  {2, 6, 2, 0},  // yes/no
      {1, 2, 3, 0},  {4, 2, 3, 3}, {4, 3, 4, 5},  {3, 4, 4, 5},  {5, 2, 5, 0},  // four and five answers
      {5, 8, 5, 20}, {4, 9, 5, 23}, {5, 9, 5, 30}, {3, 7, 5, 0}, {4, 0, 4, 0},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(PuntosRespuesta(c.respuesta, c.clase, c.escala), c.puntos)
        << c.respuesta << " " << c.clase << " " << c.escala;
  // The maximum for class 9 equals its top answer's points, 30.
  EXPECT_EQ(PuntosMaximos(9), 30);
  EXPECT_EQ(PuntosMaximos(1), 7);
  // Every mark is four characters wide with one decimal; only 10.0 fills the width without a
  // leading space.
  EXPECT_EQ(TextoNota(10), QStringLiteral("10.0"));
  EXPECT_EQ(TextoNota(7.46), QStringLiteral(" 7.5"));
  EXPECT_EQ(TextoNota(0), QStringLiteral(" 0.0"));
}

// Short test on 35 yes/no questions: 15 worth 10 and 20 worth 5 (250 points in all), so
// the boundary marks are exact sums.
class VeredictoCorto : public Puntuacion {
 protected:
  void SetUp() override {
    Puntuacion::SetUp();
    // The first 15 questions are class 5 and the other 20 are class 3, all on the yes/no scale.
    for (int i = 1; i <= 35; ++i) PreguntasItinerario[i] = {QString(), i <= 15 ? 5 : 3, 2, 1};
    // Groups 14 to 19 are the ones the verdict checks, and each points at question 16.
    for (int k = 14; k <= 19; ++k) {
      (*CuestionarioESO)[k][0] = 1;
      (*CuestionarioESO)[k][1] = 16;  // a question worth 5, answered yes below
    }
    PreguntasEnCurso = 35;
    CuestionarioCorto = 1;
  }
  // a questions worth 10 and b worth 5 answered yes (question 16 always among them).
  double puntuar(int a, int b) {
    // All questions start at answer 1 (no), then the first a and b of them from question 16 on are
    // set to yes. For example, (15,1) gives 150+5 = 155 of 250, a mark of 6.2.
    for (int i = 1; i <= 35; ++i) PreguntasItinerario[i].Respuesta = 1;
    for (int i = 1; i <= a; ++i) PreguntasItinerario[i].Respuesta = 2;
    for (int i = 16; i < 16 + b; ++i) PreguntasItinerario[i].Respuesta = 2;
    const auto p = PuntuarCuestionario();
    // The short test always produces 13 result lines, whatever the mark.
    EXPECT_EQ(p.lineas, 13);
    return p.nota;
  }
};

TEST_F(VeredictoCorto, LimitesDeLaNota) {
  struct Caso {
    int a, b;
    double nota;
    const char* linea4;
    const char* linea13;
    bool superada;
  };
  const Caso casos[] = {
      {15, 20, 10.0, "t142", "t201", true}, {15, 1, 6.2, "t142", "t201", true},
      {14, 2, 6.0, "t144", "t201", true},   {12, 1, 5.0, "t144", "t201", true},
      {10, 2, 4.4, "t146", "", false},      {0, 1, 0.2, "t150", "t202", false},
  };
  for (const Caso& c : casos) {
    // This is reset for each case because a failing mark with a second chance available uses it
    // up, as the next test shows.
    SegundaOportunidad = 1;
    EXPECT_DOUBLE_EQ(puntuar(c.a, c.b), c.nota) << c.nota;
    EXPECT_EQ((*LineasResultado)[4].str(), QString::fromLatin1(c.linea4)) << c.nota;
    EXPECT_EQ((*LineasResultado)[13].str(), QString::fromLatin1(c.linea13)) << c.nota;
    EXPECT_EQ(PrimeraParteSuperada, c.superada ? 1 : 0) << c.nota;
  }
}

TEST_F(VeredictoCorto, SegundaOportunidadUnaSolaVez) {
  SegundaOportunidad = 1;
  // 11·10 + 5 = 115 of 250 gives 4.6. The first failure gives t146 and t149 and clears the chance,
  // so the same answers then give t150.
  puntuar(11, 1);  // 4.6
  EXPECT_EQ((*LineasResultado)[4].str(), QStringLiteral("t146"));
  EXPECT_EQ((*LineasResultado)[7].str(), QStringLiteral("t149"));
  EXPECT_TRUE((*LineasResultado)[12].str().isEmpty());
  EXPECT_EQ(SegundaOportunidad, 0);
  puntuar(11, 1);
  EXPECT_EQ((*LineasResultado)[4].str(), QStringLiteral("t150"));
  EXPECT_EQ((*LineasResultado)[12].str(), QStringLiteral("   t125"));
}

TEST_F(VeredictoCorto, GrupoFlojoSoloEntre5y6) {
  // Question 16 unanswered: every checked group marks 0.
  for (int i = 1; i <= 35; ++i) PreguntasItinerario[i].Respuesta = i <= 13 ? 2 : 1;
  EXPECT_DOUBLE_EQ(PuntuarCuestionario().nota, 5.2);
  EXPECT_EQ((*LineasResultado)[5].str(), QStringLiteral("t145"));
  puntuar(12, 1);  // 5.0 with question 16 answered yes
  EXPECT_TRUE((*LineasResultado)[5].str().isEmpty());
}

TEST_F(VeredictoCorto, NadaContestadoYGrupoSinPreguntasDeLaPrimeraParte) {
  // A checked group listing only later questions has nothing to mark and marks 0.
  (*CuestionarioESO)[14][1] = 60;
  for (int i = 1; i <= 35; ++i) PreguntasItinerario[i].Respuesta = 2;
  EXPECT_DOUBLE_EQ(PuntuarCuestionario().nota, 10.0);
  EXPECT_EQ((*LineasResultado)[4].str(), QStringLiteral("t142"));
  PreguntasEnCurso = 0;  // an empty questionnaire
  // With no questions in progress the mark is 0.0.
  EXPECT_DOUBLE_EQ(PuntuarCuestionario().nota, 0.0);
}

TEST_F(Puntuacion, EmpatesConservanElOrdenDeLosGrupos) {
  tipoarray& lineas = *LineasLista;
  NotasGrupos notas;
  const double valores[] = {5, 7, 5, 9, 7};
  for (int k = 1; k <= 5; ++k) {
    lineas[k] = QStringLiteral("g%1").arg(k);
    notas[k] = valores[k - 1];
  }
  bool hecho = false;
  // Marks 5,7,5,9,7 sort to groups 4,2,5,1,3: highest first, with ties (2 and 5, then 1 and 3)
  // keeping their input order. The lines move along with the groups.
  OrdenarPorNota(lineas, notas, 5, hecho);
  EXPECT_TRUE(hecho);
  const int orden[] = {4, 2, 5, 1, 3};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(OrdenGrupos[k], orden[k - 1]);
    EXPECT_EQ(lineas[k].str(), QStringLiteral("g%1").arg(orden[k - 1]));
  }
  // A second sort leaves the recorded order alone.
  for (int k = 1; k <= 5; ++k) notas[k] = 6 - k;
  // hecho is already true here, and OrdenGrupos keeps the first sort's result.
  OrdenarPorNota(lineas, notas, 5, hecho);
  EXPECT_EQ(OrdenGrupos[1], 4);
}

TEST_F(Puntuacion, SegundaRutaSoloCuandoAnadeAlgo) {
  RutaDatos = kFixture;
  CarpetaIdioma = QStringLiteral("cas/");
  CargarFicherosItinerarios();
  struct Caso {
    int primero, segundo;
    bool hay;
  };
  const Caso casos[] = {
      {11, 1, true},  {2, 3, true},    // different routes
      {1, 3, false},  {10, 2, false},  // the best group is 1 or 10
      {5, 7, false},  {11, 12, false},  // the same route
      {3, 1, false},  {8, 10, false},  // the second contains the first
  };
  for (const Caso& c : casos) {
    // The first route is set first because the second one is judged against it.
    RutaEstudios(1, c.primero);
    const QString segunda = RutaEstudios(2, c.segundo);
    EXPECT_EQ(!segunda.isEmpty(), c.hay) << c.primero << " " << c.segundo;
    EXPECT_EQ(GrupoRuta2, c.hay ? c.segundo : 0) << c.primero << " " << c.segundo;
    if (c.hay) {
      // A second route, when there is one, opens with text 123.
      EXPECT_TRUE(segunda.startsWith(QStringLiteral("t123 ")));
    }
  }
}

TEST_F(Puntuacion, TitulosYGradosDeUnGrupo) {
  NumTitulosFP = 3;
  for (int v = 1; v <= 3; ++v) (*TitulosFP)[v] = QStringLiteral("Titulo %1").arg(v);
  // In the expected lines below, group 11 lists no title despite this entry, while titles 2 and 3
  // appear under group 13.
  DatosFPS[1][1] = 11;
  DatosFPS[2][4] = 13;
  DatosFPS[3][2] = 13;
  NumCarreras = 2;
  (*NombresCarreras)[1] = QStringLiteral("Grado 1");
  (*NombresCarreras)[2] = QStringLiteral("Grado 2");
  DatosGrados[1][TRegistroGrado::Itinerario1] = 11;
  DatosGrados[2][TRegistroGrado::Itinerario2] = 13;
  (*NombresItinerarios)[11] = QStringLiteral("Humanidades");
  (*NombresItinerarios)[13] = QStringLiteral("Atencion");
  // LineasDeGrupo fills LineasTitulosGrupo and NumLineasTitulos; the lambda reads back that many
  // lines.
  auto lineas = [](int grupo) {
    QStringList r;
    for (int k = 1; k <= LineasDeGrupo(grupo); ++k) r << (*LineasTitulosGrupo)[k].str();
    EXPECT_EQ(NumLineasTitulos, r.size());
    return r;
  };
  // Group 11: no vocational titles, its degrees and four closing texts.
  EXPECT_EQ(lineas(11), (QStringList{"   Humanidades", "", "- t84 t46", "Grado 1", "t386", "", "t387", "t388", "t389"}));
  // Group 13: its titles, no degrees.
  EXPECT_EQ(lineas(13), (QStringList{"   Atencion", "", "- t80", "Titulo 2", "Titulo 3"}));
}

TEST_F(Puntuacion, NombreDeFicheroPlano) {
  const std::pair<const char*, const char*> casos[] = {
      {"Ana/Luis", "Ana_Luis"},       {"..\\..\\notas", ".._.._notas"}, {"4ºB: María?", "4ºB_ María_"},
      {"   ", ""},                      {"..", "_"},                      {"a\tb|c<d>e*\"f\"", "a_b_c_d_e__f_"},
      {"  Ana López  ", "Ana López"},
  };
  // Path and reserved characters become '_', the outer spaces are cut, and non-ASCII letters stay.
  // An all-space name gives "" and ".." gives "_".
  for (const auto& [nombre, plano] : casos)
    EXPECT_EQ(NombreFicheroPlano(QString::fromUtf8(nombre)), QString::fromUtf8(plano)) << nombre;
}

TEST_F(Puntuacion, FicherosDelCuestionario) {
  DatosPrueba datos;
  RutaDatos = datos.datos();
  CarpetaIdioma = QStringLiteral("cas/");
  QByteArray itinerar;
  for (int i = 1; i <= 40; ++i) itinerar += "Linea " + QByteArray::number(i) + "\r\n";
  datos.escribir(QStringLiteral("cas/itinerar"), itinerar);
  CargarFicherosItinerarios();
  EXPECT_EQ(NumPreguntas, 40);
  EXPECT_EQ(RotulosItinerario[1].str().trimmed(), QStringLiteral("Linea 21"));
  EXPECT_EQ(RotulosItinerario[7].str().trimmed(), QStringLiteral("Linea 27"));
  EXPECT_EQ(TextosResultado[11].str().trimmed(), QStringLiteral("Linea 40"));
  EXPECT_TRUE(TextosResultado[12].str().isEmpty());
  EXPECT_TRUE(falsos.mensajes.isEmpty());

  // A missing file is reported and the other is read all the same.
  datos.borrar(QStringLiteral("cas/cuestion"));
  // A 41st line is added so that text 12 can show that this file was still read.
  itinerar += "Linea 41\r\n";
  datos.escribir(QStringLiteral("cas/itinerar"), itinerar);
  CargarFicherosItinerarios();
  ASSERT_EQ(falsos.mensajes.size(), 1);
  EXPECT_EQ(falsos.mensajes[0], QStringLiteral("Faltan ficheros (") + datos.ruta(QStringLiteral("cas/cuestion")) +
                                    QStringLiteral("). Vuelva a instalar el programa"));
  // The missing file marks the start-up as failed.
  EXPECT_EQ(ErrorArranque, 1);
  EXPECT_EQ(TextosResultado[12].str().trimmed(), QStringLiteral("Linea 41"));
}

}  // namespace
