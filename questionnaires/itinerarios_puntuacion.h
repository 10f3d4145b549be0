#pragma once
// Scoring of the ESO itineraries questionnaire, without the window: the points of each
// answer, the overall mark of the first 35 questions, the verdict of the short test, and
// for the complete test the marks of the twenty question groups, the two rankings of the
// thirteen itinerary groups, the study routes and the advice texts. The result lines go
// to LineasResultado; the window shows, prints and saves them.

#include <QString>

#include "data/enlace.h"

constexpr int kMaxPreguntas = kMaxLineas;  // questions of cuestion
constexpr int kMaxOrdenGrupos = 30;

// One question of the questionnaire: text, weight class (column 1 of cuestion), answer
// scale (column 2) and the current answer (1..5; 1 when loaded).
struct TPreguntaItinerario {
  QString Texto;
  int Clase = 0;
  int Opciones = 0;
  int Respuesta = 1;
};

extern Tabla<TPreguntaItinerario, 1, kMaxPreguntas> PreguntasItinerario;
// Questions in the grid, questions of the first part, groups marked, groups ranked.
extern int PreguntasEnCurso, PreguntasPrimeraParte, NumGrupos, NumGruposOrdenados;
// The short test is running; the last short-test mark was 5 or more; the results are on
// screen; the one-time second chance may still be given.
extern Byte CuestionarioCorto, PrimeraParteSuperada, ResultadosVisibles, SegundaOportunidad;
// Group of each line of the first ranking, and the groups of the two study routes (the
// second is 0 when there is none).
extern Tabla<int, 1, kMaxOrdenGrupos> OrdenGrupos;
extern int GrupoRuta1, GrupoRuta2;

using NotasGrupos = Tabla<double, 1, kMaxOrdenGrupos>;

// Question i from line i of LineasCuestion: class (column 1) and scale (column 2), a column
// that is not a digit reading 0; the text from column 3 (at most 49 characters, kept in
// LineasPreguntas too); answer 1.
void CargarPregunta(int i);

// Points of an answer and maximum of a question.
double PuntosRespuesta(int respuesta, int clase, int escala);
double PuntosMaximos(int clase);

// A mark in four characters, one decimal, a point, right-aligned (" 7.5", "10.0").
QString TextoNota(double nota);
// The overall mark the same way, but a mark below 5 never shows as passed: rounding
// stops at 4.9 (4.96 is " 4.9"), so the mark agrees with its verdict.
QString TextoNotaGeneral(double nota);

// Where the last complete test's result lines stand, numbered as the printout numbers
// them (result line + 1, after the pupil's name): the heading, the first route and the
// lines it goes on to when it is longer than a line, the heading over the ranked groups,
// the advice heading. The results list takes its icons, hint and clicks from them; the
// printout prints them bold.
struct LineasDestacadas {
  int titulo = 2;
  int ruta = 11;
  int lineasRuta = 1;
  int grupos = 15;
  int consejos = 30;
};
extern LineasDestacadas Destacadas;

// Sorts lines 1..n and their marks together, highest mark first; equal marks keep their
// order. The first call (ordenHecho false) also records OrdenGrupos, then sets ordenHecho.
void OrdenarPorNota(tipoarray& lineas, NotasGrupos& notas, int n, bool& ordenHecho);

// The study route of a group: kind 1 is the first route, of the best group by all
// questions (both remembered, GrupoRuta1); kind 2 the second, empty when the best group is
// 1 or 10 or when one route holds the other (GrupoRuta2 stays 0 then). Two routes of one
// group are joined by caption 744 ("o").
QString RutaEstudios(int tipo, int grupo);
// A route line as lines of at most kBytesLinea bytes: a longer one is broken after the
// joiner of two routes when that part fits, else at its last blank that fits (or, with
// none, at the last whole character), and goes on under itself after six blanks.
QStringList PartirRuta(const QString& linea);

// Scores the answers of questions 1..PreguntasEnCurso and fills LineasResultado[1..n]:
// the verdict of the short test (CuestionarioCorto set) or the whole result of the
// complete test. Returns n and the overall mark.
struct Puntuacion {
  int lineas = 0;
  double nota = 0;
};
Puntuacion PuntuarCuestionario();

// A test was started since the questionnaire panel was last closed; the grid holds a
// prepared questionnaire; the panel was closed with its answers kept.
extern Byte CuestionarioIniciado, CuestionarioEnCurso, CuestionarioCerrado;

// ---------------------------------------------------------------------------
// Results: group details, printout lines, the results file
// ---------------------------------------------------------------------------

// The higher-level titles and the degrees of an itinerary group as lines 1..n of
// LineasTitulosGrupo (NumLineasTitulos := n); returns n.
int LineasDeGrupo(int grupo);

// The pupil's name and the complete test's result lines into BufferImpresion (line 0
// the name, line 1 empty, then the result lines), with the four bold lines. Copies only
// while a test has been started; returns the last buffer line, 0 when nothing was copied.
int CopiarResultadosImpresion();

// A plain file name from a pupil's name: path separators, the characters a file name
// cannot hold and control characters become "_", blanks are trimmed, and a name of dots
// alone becomes "_".
QString NombreFicheroPlano(const QString& nombre);

// Writes BufferImpresion lines 0..n to the file, each without its trailing blanks, in
// UTF-8 ended by a line feed, replacing the file only once the whole text is written.
// False, with the reason, when it cannot be written.
bool EscribirResultados(const QString& ruta, int n, QString& error);

// Every table and flag of the scoring back to its start-up value.
void ReiniciarPuntuacion();
