// The professions questionnaire's data: the four readers and their refusals, the study
// lists per profession, the collection and dealing of the short sentences into rounds,
// the scoring of the activities on worked examples, and the printout's lines.

#include <gtest/gtest.h>

#include <QFile>

#include "data/enlace.h"
#include "data/enlace_profesiones.h"
#include "support/datos_prueba.h"
#include "support/nombre_caso.h"

namespace {

using platform::TrimPas;

// The helpers write activities, short sentences and professions straight into the global tables.
// The counts are raised with qMax, so entries can be added in any order.
class Profesiones : public PruebaConDatos {
 protected:
  // Activities, short sentences and professions written straight into the tables.
  static void actividades(const QStringList& codigos) {
    NumActividades = static_cast<int>(codigos.size());
    for (int a = 1; a <= NumActividades; ++a) {
      CodigosActividad[a] = codigos[a - 1];
      // Each name is "Actividad " plus the code, which the printout test expects to see.
      NombresActividades[a] = QStringLiteral("Actividad ") + codigos[a - 1];
    }
  }
  static void corta(int s, const char* c1, const char* c2) {
    CodigosFraseCorta1[s] = QString::fromLatin1(c1);
    CodigosFraseCorta2[s] = QString::fromLatin1(c2);
    FrasesCortas[s] = QStringLiteral("Frase %1").arg(s);
    NumFrasesCortas = qMax(NumFrasesCortas, s);
  }
  // Without a name the profession is called "Profesion p". Giving two professions the same name
  // checks that they are merged.
  static void profesion(int p, const char* c1, const char* c2, int f1, int f2, const QString& nombre = QString()) {
    CodigosProfesion[p] = QString::fromLatin1(c1);
    CodigosProfesion2[p] = QString::fromLatin1(c2);
    FraseProfesion1[p] = f1;
    FraseProfesion2[p] = f2;
    NombresProfesiones[p] = nombre.isEmpty() ? QStringLiteral("Profesion %1").arg(p) : nombre;
    NumProfesiones = qMax(NumProfesiones, p);
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------

TEST_F(Profesiones, LectoresCortanLosCamposPorColumna) {
  // Code 1 sits in columns 1-4 and code 2 in columns 6-9, and the text starts at column 11. Lines
  // end in CRLF.
  datos.escribir("cas/fracortas", L1("ADMI ECON Me gustaría llevar cuentas\r\nADMI\r\nSALU SANI\r\n"));
  // The text fills 115 columns, and the two codes follow it.
  datos.escribir("cas/fralargas", L1("Ayudar a los demás").leftJustified(115, ' ') + "SALU JURI" + "\r\n" +
                                      QByteArray("Sin codigos").leftJustified(115, ' ') + "\r\n");
  datos.escribir("cas/activida", L1("ADMI Administración\r\nSALU Sanidad\r\n"));
  // Sentence numbers sit in columns 51-56. Row 2 has "x" and a blank there, and row 3 has 999 and
  // -1.
  datos.escribir("cas/profesio", L1("ADMI ECON Director/a                              2  3\r\n"
                                    "SALU      Enfermero/a                               x   \r\n"
                                    "SALU      Médico/a                                999 -1\r\n"));
  int n = 0;
  // The third argument picks the table: 1 short sentences, 2 long sentences, 3 activities. n
  // receives the number of lines read.
  ASSERT_TRUE(LeerFrases(datos.ruta("cas/fracortas"), n, 1));
  EXPECT_EQ(n, 3);
  EXPECT_EQ(CodigosFraseCorta1[1].str(), "ADMI");
  EXPECT_EQ(CodigosFraseCorta2[1].str(), "ECON");
  // An accented letter is one column: the text starts at column 11 all the same.
  EXPECT_EQ(QuitarBlancosFinales(FrasesCortas[1]), QString::fromUtf8("Me gustaría llevar cuentas"));
  // A line of five characters or fewer has no second code; ten or fewer no text.
  EXPECT_EQ(CodigosFraseCorta2[2].str(), Blancos(4));
  EXPECT_TRUE(TrimPas(FrasesCortas[3]).isEmpty());

  ASSERT_TRUE(LeerFrases(datos.ruta("cas/fralargas"), n, 2));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(QuitarBlancosFinales(FrasesLargas[1]), QString::fromUtf8("Ayudar a los demás"));
  // The index is 0-based. The second long line ends at column 115, so it has no codes.
  EXPECT_EQ(CodigosDeLargas({0}), QStringList({"SALU", "JURI"}));
  EXPECT_TRUE(CodigosDeLargas({1}).isEmpty());

  ASSERT_TRUE(LeerFrases(datos.ruta("cas/activida"), n, 3));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(CodigosActividad[2].str(), "SALU");
  EXPECT_EQ(QuitarBlancosFinales(NombresActividades[1]), QString::fromUtf8("Administración"));

  ASSERT_TRUE(LeerProfesiones(datos.ruta("cas/profesio"), n));
  EXPECT_EQ(n, 3);
  EXPECT_EQ(QuitarBlancosFinales(NombresProfesiones[1]), "Director/a");
  // A blank second code is kept as four blanks, not an empty string.
  EXPECT_EQ(CodigosProfesion2[2].str(), Blancos(4));
  // Letters, blanks and numbers outside the sentence table are no sentence.
  const int esperadas[][2] = {{2, 3}, {0, 0}, {0, 0}};
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(FraseProfesion1[p], esperadas[p - 1][0]) << p;
    EXPECT_EQ(FraseProfesion2[p], esperadas[p - 1][1]) << p;
  }
  // When every file reads well, no message is shown.
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

TEST_F(Profesiones, LineasDeMasNoSeLeenYUnFicheroQueFaltaAvisa) {
  QByteArray muchas;
  // Five lines more than the table holds.
  for (int i = 1; i <= kMaxFrasesLargas + 5; ++i) muchas += "Frase\r\n";
  datos.escribir("cas/fralargas", muchas);
  int n = 0;
  // Extra lines are dropped without failing.
  ASSERT_TRUE(LeerFrases(datos.ruta("cas/fralargas"), n, 2));
  EXPECT_EQ(n, kMaxFrasesLargas);

  NumFrasesCortas = 7;
  const QString ruta = datos.ruta("cas/no-existe");
  EXPECT_FALSE(LeerFrases(ruta, NumFrasesCortas, 1));
  // When reading fails, the count passed in keeps its earlier value.
  EXPECT_EQ(NumFrasesCortas, 7);
  EXPECT_EQ(ErrorArranque, 1);
  EXPECT_EQ(falsos.mensajes, QStringList({"Faltan ficheros (" + ruta + "). Vuelva a instalar el programa"}));
}

TEST_F(Profesiones, CargaDeLaCarpetaDeLaFixture) {
  // IniciarEnlace points the loaders at the fixture's program folder, which holds 4 short
  // sentences, 3 long sentences and 4 professions.
  IniciarEnlace(datos.programa());
  ASSERT_TRUE(CargarTablasProfesiones());
  EXPECT_EQ(NumFrasesCortas, 4);
  EXPECT_EQ(NumFrasesLargas, 3);
  EXPECT_EQ(NumProfesiones, 4);
  datos.borrar("cas/profesio");
  // Losing any one file fails the whole load and sets ErrorArranque.
  EXPECT_FALSE(CargarTablasProfesiones());
  EXPECT_EQ(ErrorArranque, 1);
}

// Long sentences that yield no round are reported as the other readers report a file
// they cannot use, naming the file that is damaged.
TEST_F(Profesiones, SinRondasSeNombraElFicheroDanado) {
  IniciarEnlace(datos.programa());
  const QByteArray largas = LeerBytes(datos.ruta("cas/fralargas"));
  const QByteArray profesio = LeerBytes(datos.ruta("cas/profesio"));
  // Every sentence number of profesio (columns 51-56) turned into letters.
  QByteArray sinNumeros;
  for (const QByteArray& l : profesio.split('\n')) {
    QByteArray m = l;
    for (int c = 50; c < qMin<int>(56, static_cast<int>(m.size())); ++c)
      if (m[c] >= '0' && m[c] <= '9') m[c] = 'x';
    sinNumeros += m + '\n';
  }
  // The split keeps the piece after the final newline, and the loop adds '\n' to every piece, so
  // the last one is removed to keep the original ending.
  sinNumeros.chop(1);
  const struct {
    const char* caso;
    const char* fichero;
    QByteArray contenido;
  } casos[] = {
      {"fralargas saved as UTF-8", "cas/fralargas", QString::fromLatin1(largas).toUtf8()},
      {"fralargas empty", "cas/fralargas", QByteArray()},
      {"fralargas with a line cut before its codes", "cas/fralargas", largas + "Una frase sin actividades\r\n"},
      {"profesio with letters for its sentence numbers", "cas/profesio", sinNumeros},
  };
  // Each case writes one damaged file and expects one message naming that file. Both files are
  // then restored, so the next case starts from good data.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    falsos.mensajes.clear();
    ErrorArranque = 0;
    datos.escribir(c.fichero, c.contenido);
    EXPECT_FALSE(CargarTablasProfesiones());
    EXPECT_EQ(falsos.mensajes,
              QStringList{"Faltan ficheros (" + datos.ruta(c.fichero) + "). Vuelva a instalar el programa"});
    EXPECT_EQ(ErrorArranque, 1);
    datos.escribir("cas/fralargas", largas);
    datos.escribir("cas/profesio", profesio);
  }
  // The restored files load again with no message.
  falsos.mensajes.clear();
  ErrorArranque = 0;
  EXPECT_TRUE(CargarTablasProfesiones());
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

// ---------------------------------------------------------------------------
// Study lists
// ---------------------------------------------------------------------------

TEST_F(Profesiones, IndicesActividadesListaLosEstudiosDeCadaProfesion) {
  // Degree fields 5-8, GS field 18 or 23 and GM field 3 hold profession numbers. GS rows are read
  // only up to NumTitulosFP, and GM rows up to NumLineasFp2.
  NumCarreras = 3;
  DatosGrados[1][5] = 12;
  DatosGrados[1][6] = 12;  // the same profession twice: listed twice
  DatosGrados[2][8] = 260;  // beyond the professions: left out
  DatosGrados[3][7] = 12;
  NumTitulosFP = 2;
  DatosFPS[2][18] = 12;
  DatosFPS[2][23] = 5;
  NumLineasFp2 = 250;  // fp2 lines beyond the title records are not read
  DatosFPM[200][3] = 12;
  IndicesActividades();
  // Slot 0 holds the count. Profession 12 lists degree 1 twice, then degree 3.
  EXPECT_EQ(CarrerasPorProfesion[12][0], 3);
  EXPECT_EQ(CarrerasPorProfesion[12][1], 1);
  EXPECT_EQ(CarrerasPorProfesion[12][2], 1);
  EXPECT_EQ(CarrerasPorProfesion[12][3], 3);
  EXPECT_EQ(TitulosGSPorProfesion[12][0], 1);
  EXPECT_EQ(TitulosGSPorProfesion[5][1], 2);
  EXPECT_EQ(TitulosGMPorProfesion[12][1], 200);
  // The fixed other studies, whatever the files hold.
  const int otros[][3] = {{32, 1, 7}, {33, 1, 6}, {35, 2, 5}, {36, 2, 6}, {52, 1, 49}, {53, 1, 50}};
  for (const auto& o : otros) {
    EXPECT_EQ(OtrosPorProfesion[o[0]][0], o[1]) << o[0];
    EXPECT_EQ(OtrosPorProfesion[o[0]][1], o[2]) << o[0];
  }
  EXPECT_EQ(OtrosPorProfesion[35][2], 8);
  EXPECT_EQ(OtrosPorProfesion[36][2], 9);
  EXPECT_EQ(OtrosPorProfesion[12][0], 0);
}

TEST_F(Profesiones, UnaListaGuardaCincuentaEstudiosYLasLineasCabenEnteras) {
  NumCarreras = 60;
  for (int i = 1; i <= 60; ++i) {
    DatosGrados[i][5] = 7;
    (*NombresCarreras)[i] = QStringLiteral("Grado %1").arg(i);
  }
  NumTitulosFP = 60;
  for (int i = 1; i <= 60; ++i) DatosFPS[i][18] = 7;
  IndicesActividades();
  // All 60 degrees and 60 GS titles point at profession 7, but the list stops at kMaxEstudiosTipo,
  // and slot 50 holds degree 50.
  EXPECT_EQ(CarrerasPorProfesion[7][0], kMaxEstudiosTipo);
  EXPECT_EQ(CarrerasPorProfesion[7][50], 50);
  const QStringList l = LineasEstudios(7);
  // There are two kinds, degrees and GS titles, and each has a heading plus its capped entries.
  EXPECT_EQ(l.size(), 2 * (1 + kMaxEstudiosTipo));
  EXPECT_EQ(l[1], QStringLiteral("Grado 1"));
}

TEST_F(Profesiones, LineasDeEstudiosConCabecerasYCaptionsFijos) {
  txt[627] = QStringLiteral("Grados");
  txt[628] = QStringLiteral("Otros");
  txt[609] = QStringLiteral("Oposiciones");
  txt[610] = QStringLiteral("Academias");
  NumCarreras = 1;
  DatosGrados[1][5] = 52;
  (*NombresCarreras)[1] = QStringLiteral("Derecho") + Blancos(30);
  IndicesActividades();
  // The heading is six blanks, the caption and ":". Names lose their trailing blanks.
  EXPECT_EQ(LineasEstudios(52), QStringList({Blancos(6) + "Grados:", "Derecho", Blancos(6) + "Otros:", "Oposiciones"}));
  // The second argument is put before each entry but not before the heading.
  EXPECT_EQ(LineasEstudios(53, "- "), QStringList({Blancos(6) + "Otros:", "- Academias"}));
  EXPECT_TRUE(LineasEstudios(1).isEmpty());
}

// ---------------------------------------------------------------------------
// Rounds
// ---------------------------------------------------------------------------

TEST_F(Profesiones, LaRecogidaSigueLosCuatroPasos) {
  // Collecting codes AAAA and BBBB: pass 1 takes sentences 1, 3 and 5, and pass 2 adds 2 and 4,
  // since profession 4's 5 is taken once. Profession 5 joins only through its second code, giving
  // 6 in pass 3. Its 0 and profession 3's 9 never appear.
  profesion(1, "BBBB", "AAAA", 1, 2);
  profesion(2, "AAAA", "    ", 3, 4);
  profesion(3, "CCCC", "    ", 9, 0);  // not of the codes
  profesion(4, "AAAA", "BBBB", 5, 5);  // the same sentence twice: taken once
  profesion(5, "DDDD", "BBBB", 6, 0);
  // Codes in collection order: AAAA then BBBB. Pass 1 (first code, first sentence):
  // p1 3 5 ... in profession order; pass 2 second sentences; passes 3, 4 by second code.
  EXPECT_EQ(FrasesDeCodigos({"AAAA", "BBBB"}), QVector<int>({1, 3, 5, 2, 4, 6}));
  EXPECT_TRUE(FrasesDeCodigos({}).isEmpty());
}

struct CasoRondas {
  const char* nombre;
  int frases;
  int tamano, rondas;
  // Round k's expected sentences are at index k - 1.
  QVector<QVector<int>> contenido;  // sentences of each round, by position
};
void PrintTo(const CasoRondas& c, std::ostream* os) { *os << c.nombre; }

// No data fixture is used, because RepartirRondas works only on the list passed in.
class Reparto : public ::testing::TestWithParam<CasoRondas> {};

TEST_P(Reparto, RondasDeLasFrasesRecogidas) {
  const CasoRondas& c = GetParam();
  QVector<int> frases;
  for (int i = 1; i <= c.frases; ++i) frases << i;
  const RepartoRondas r = RepartirRondas(frases);
  EXPECT_EQ(r.TamanoRonda, c.tamano);
  EXPECT_EQ(r.NumRondas, c.rondas);
  for (int k = 0; k < c.contenido.size(); ++k) EXPECT_EQ(FrasesDeRonda(r, k + 1), c.contenido[k]) << k + 1;
}

// The expected values fit a round size of the larger of 4 and n/4 rounded up, with n/size rounded
// up for the count of rounds. Sentence i goes to round (i - 1) mod rounds + 1, so 10 sentences
// give size 4, three rounds, and 1, 4, 7, 10 first.
INSTANTIATE_TEST_SUITE_P(
    Profesiones, Reparto,
    ::testing::Values(CasoRondas{"ninguna", 0, 4, 0, {{}}},
                      CasoRondas{"una", 1, 4, 1, {{1}}},
                      CasoRondas{"diez", 10, 4, 3, {{1, 4, 7, 10}, {2, 5, 8}, {3, 6, 9}}},
                      CasoRondas{"dieciseis", 16, 4, 4, {{1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}, {4, 8, 12, 16}}},
                      CasoRondas{"dieciocho", 18, 5, 4, {{1, 5, 9, 13, 17}, {2, 6, 10, 14, 18}, {3, 7, 11, 15}, {4, 8, 12, 16}}},
                      // More than four rounds of eleven: the rounds grow to hold them all.
                      CasoRondas{"sesenta", 60, 15, 4, {{1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 53, 57}}},
                      CasoRondas{"cientoveinte", 120, 30, 4, {}}),
    NombrePorValor());

// ---------------------------------------------------------------------------
// Scoring
// ---------------------------------------------------------------------------

TEST_F(Profesiones, PuntuacionDelEjemploResuelto) {
  // A (X, Y), B (X), C (Z, X); B picked: X 1 + 2.5 + 0.5 = 4, Y 0.5, Z 1.
  actividades({"YYYY", "XXXX", "ZZZZ"});
  corta(1, "XXXX", "YYYY");
  corta(2, "XXXX", "    ");
  corta(3, "ZZZZ", "XXXX");
  // Sentences 1-3 are given, and index 1 (sentence 2) is picked. The points come back indexed by
  // activity number, so XXXX is at index 2.
  const QVector<double> p = PuntosActividades({1, 2, 3}, 1);
  EXPECT_DOUBLE_EQ(p[1], 0.5);
  EXPECT_DOUBLE_EQ(p[2], 4);
  EXPECT_DOUBLE_EQ(p[3], 1);
  // The ranking runs from the most points to the least: XXXX 4, ZZZZ 1, YYYY 0.5.
  const QVector<ActividadPuntuada> o = OrdenarActividades(p);
  ASSERT_EQ(o.size(), 3);
  EXPECT_EQ(o[0].actividad, 2);
  EXPECT_EQ(o[1].actividad, 3);
  EXPECT_EQ(o[2].actividad, 1);

  // The picked sentence's second code: 0.5 + 0.75.
  EXPECT_DOUBLE_EQ(PuntosActividades({3}, 0)[2], 1.25);
  // Nothing picked, nothing reviewed.
  EXPECT_TRUE(OrdenarActividades(PuntosActividades({}, -1)).isEmpty());
}

TEST_F(Profesiones, EmpatesGuardanElOrdenDeLasActividades) {
  actividades({"AAAA", "BBBB", "CCCC", "DDDD"});
  corta(1, "DDDD", "    ");
  corta(2, "BBBB", "    ");
  corta(3, "CCCC", "AAAA");
  // D 1, B 1, C 1 + 2.5, A 0.5 + 0.75.
  const QVector<ActividadPuntuada> o = OrdenarActividades(PuntosActividades({1, 2, 3}, 2));
  QVector<int> orden;
  for (const auto& a : o) orden << a.actividad;
  EXPECT_EQ(orden, QVector<int>({3, 1, 2, 4}));
}

TEST_F(Profesiones, ProfesionesDeUnaFraseSinRepetirNombre) {
  profesion(1, "AAAA", "    ", 4, 4);
  profesion(2, "AAAA", "    ", 1, 4, QStringLiteral("Igual"));
  profesion(3, "BBBB", "    ", 4, 0, QStringLiteral("Igual"));
  profesion(4, "BBBB", "AAAA", 2, 4);
  // Sentence 4 is in either slot of professions 1, 2, 3 and 4. Profession 1 appears once, and
  // profession 3 is dropped because its name "Igual" already came with profession 2.
  EXPECT_EQ(ProfesionesDeFrase(4), QVector<int>({1, 2, 4}));
  EXPECT_TRUE(ProfesionesDeFrase(0).isEmpty());
  // Profession 4 matches through its second code, and the list keeps profession order.
  EXPECT_EQ(ProfesionesDeCodigo(QStringLiteral("AAAA")), QVector<int>({1, 2, 4}));
  EXPECT_TRUE(ProfesionesDeCodigo(Blancos(4)).isEmpty());
}

// ---------------------------------------------------------------------------
// Printout
// ---------------------------------------------------------------------------

TEST_F(Profesiones, LineasDeLaImpresion) {
  // Each caption reads "t<n>", so the expected lines show where each one lands.
  for (int n : {124, 624, 627, 642}) txt[n] = QStringLiteral("t%1").arg(n);
  actividades({"AAAA", "BBBB"});
  profesion(1, "AAAA", "    ", 1, 0, QStringLiteral("Uno"));
  profesion(2, "BBBB", "AAAA", 1, 0, QStringLiteral("Dos"));
  profesion(3, "BBBB", "    ", 2, 0, QStringLiteral("Tres"));
  NumCarreras = 1;
  // Degree 1 is a study of profession 1, so "Grado" is printed under "Uno".
  DatosGrados[1][5] = 1;
  (*NombresCarreras)[1] = QStringLiteral("Grado");
  IndicesActividades();
  NombreAlumno = QStringLiteral("Ana");
  // The fields are the title, the professions heading, the studies heading, the chosen professions
  // 1 and 2, the activity rows, and best activity 2 (BBBB).
  ImpresionProfesiones r{QStringLiteral("Titulo"), QStringLiteral("Prof"), QStringLiteral("Est"), {1, 2},
                         {Blancos(9) + "Act", "1. Actividad BBBB", "2. Actividad AAAA"}, 2};
  const int n = ConstruirImpresionProfesiones(r);
  QStringList lineas;
  for (int i = 0; i <= n; ++i) lineas << (*BufferImpresion)[i].str();
  const QStringList esperadas = {"Ana", "Titulo", "", "t124", "Prof", Blancos(6) + "- Est", "- Uno",
                                 Blancos(10) + "t627:", Blancos(4) + "- Grado", "- Dos", "", "t642",
                                 Blancos(9) + "Act", "1. Actividad BBBB", "2. Actividad AAAA", "", Blancos(5) + "t624 1.:",
                                 // The professions of the first ranked activity, never the second.
                                 " - Dos", " - Tres"};
  EXPECT_EQ(lineas, esperadas);
  QList<int> negritas;
  for (int i = 1; i <= NumLineasNegrita; ++i) negritas << LineasNegrita[i];
  EXPECT_EQ(negritas, QList<int>({1, 4, 6, 9, 11}));

  // With no activity ranked the last part lists nothing.
  r.mejorActividad = 0;
  r.filasActividades = {Blancos(9) + "Act"};
  const int m = ConstruirImpresionProfesiones(r);
  // With no best activity, the heading is the last line.
  EXPECT_EQ((*BufferImpresion)[m].str(), Blancos(5) + "t624 1.:");
}
