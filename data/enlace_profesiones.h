#pragma once
// The professions questionnaire's tables and rules, without the window: the short and
// long sentences (fracortas, fralargas), the activities' names (activida), the
// professions with their two short sentences (profesio), the studies that lead to each
// profession, the dealing of the short sentences into rounds, the scoring of the
// activities, the lists the results show and the printout's lines.
//
// Included by the professions window and the tests. CargarTablasProfesiones reads the files (the
// professions window calls it at its creation, after the degrees and itineraries windows
// have loaded the degree, title and intermediate-level tables); ReiniciarProfesiones
// brings everything back to its start-up value.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "data/enlace.h"

// ---------------------------------------------------------------------------
// Bounds
// ---------------------------------------------------------------------------

constexpr int kMaxFrasesLargas = 20;          // fralargas lines
constexpr int kBytesFraseCorta = 60;          // a short sentence's text
constexpr int kBytesFraseLarga = 135;         // a long sentence's text
constexpr int kBytesCodigosLarga = 19;        // a long sentence's code field (four codes)
constexpr int kBytesNombreActividad = 60;     // an activity's name
constexpr int kMaxLargasElegidas = 3;         // long sentences kept for the rounds
constexpr int kMaxCodigosRecogidos = 35;      // activity codes collected from them
constexpr int kMaxRondas = 4;                 // rounds of short sentences
// Positions of one round: every sentence that can be collected fits the four rounds.
constexpr int kMaxPosicionesRonda = (kMaxFrasesCortas + kMaxRondas - 1) / kMaxRondas;
// Lines of one profession's studies: four kinds, each a heading and its entries.
constexpr int kMaxLineasEstudiosProfesion = 4 * (1 + kMaxEstudiosTipo);
constexpr int kAnchoLineaEstudios = 70;       // characters of a line of studies
// Other-studies entries that stand for captions 609 and 610 instead of an otros line.
constexpr int kOtrosOposiciones = 49;
constexpr int kOtrosAcademias = 50;

// ---------------------------------------------------------------------------
// Tables (the activity codes, the professions' names and codes and their counts are
// the shared tables of data/enlace_grados.h, read again with the same values)
// ---------------------------------------------------------------------------

extern Tabla<Texto<4>, 1, kMaxFrasesCortas> CodigosFraseCorta1, CodigosFraseCorta2;
extern Tabla<Texto<kBytesFraseCorta>, 1, kMaxFrasesCortas> FrasesCortas;
extern Tabla<Texto<kBytesFraseLarga>, 1, kMaxFrasesLargas> FrasesLargas;
extern Tabla<Texto<kBytesCodigosLarga>, 1, kMaxFrasesLargas> CodigosFraseLarga;
extern Tabla<Texto<kBytesNombreActividad>, 1, kMaxActividades> NombresActividades;
// A profession's two short sentences (lines of fracortas); 0 none.
extern Tabla<int, 1, kMaxProfesiones> FraseProfesion1, FraseProfesion2;
extern int NumFrasesCortas, NumFrasesLargas;

// Studies per profession: [p, 0] the count, [p, 1..count] the entries.
using EstudiosPorProfesion = Tabla<Tabla<int, 0, kMaxEstudiosTipo>, 1, kMaxProfesiones>;
extern EstudiosPorProfesion CarrerasPorProfesion;   // degrees (rows of DatosGrados)
extern EstudiosPorProfesion TitulosGSPorProfesion;  // higher-level titles (rows of DatosFPS)
extern EstudiosPorProfesion TitulosGMPorProfesion;  // intermediate-level titles (lines of fp2)
extern EstudiosPorProfesion OtrosPorProfesion;      // other studies (lines of otros; 49, 50)

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------

// Reads fracortas (tipo 1), fralargas (2) or activida (3) into its tables; cuenta gets
// the number of lines stored. Lines beyond the table are not read. A missing file gives
// the missing-file message and sets ErrorArranque; the tables and cuenta keep their
// value, and the result is false.
bool LeerFrases(const QString& ruta, int& cuenta, int tipo);
// Reads profesio: name, codes and the two sentence numbers (a blank, non-numeric or
// out-of-range number is 0, no sentence).
bool LeerProfesiones(const QString& ruta, int& cuenta);
// The four study lists per profession from DatosGrados, DatosFPS, DatosFPM and the fixed
// other-studies entries. A profession number outside 1..250 and an entry beyond the
// 50th of a list are left out.
void IndicesActividades();
// The four files of the language folder in force, then the study lists. False when a
// file was missing, or when the long sentences give no round (FicheroSinRondas): the
// damaged file then gets the missing-file message too.
bool CargarTablasProfesiones();
// Every long sentence leads to at least one short sentence, and there is one at least;
// otherwise the file to blame. A fralargas re-saved in another encoding or cut shifts or
// loses the code columns (codes that are no activity of activida); a profesio whose
// sentence numbers are not numbers leaves the professions of real activities without a
// short sentence. Empty when every long sentence has its round.
QString FicheroSinRondas();

// Every table and count of this file back to its start-up value.
void ReiniciarProfesiones();

// ---------------------------------------------------------------------------
// Rounds of short sentences
// ---------------------------------------------------------------------------

// The activity codes named by the chosen long sentences (0-based rows of the long
// sentence list, in list order), without blanks or repeats.
QStringList CodigosDeLargas(const QList<int>& filas);
// The short sentences of the professions of those codes, in four passes (first code and
// first sentence, first code and second sentence, second code and first sentence, second
// code and second sentence; professions in order, codes in order within each), without
// zeros or repeats.
QVector<int> FrasesDeCodigos(const QStringList& codigos);

// The sentences dealt into rounds: Rondas[r][i] is the sentence at position i of round r
// (0 empty).
using TablaRondas = Tabla<Tabla<int, 1, kMaxPosicionesRonda>, 1, kMaxRondas + 1>;
struct RepartoRondas {
  int TamanoRonda = 0;
  int NumRondas = 0;
  TablaRondas Rondas;
};
// Four positions a round while four rounds suffice, else four rounds as large as needed;
// sentence k goes to round (k - 1) mod rounds, one position after another.
RepartoRondas RepartirRondas(const QVector<int>& frases);
// The sentences of round r in position order, up to the first empty position.
QVector<int> FrasesDeRonda(const RepartoRondas& reparto, int ronda);

// ---------------------------------------------------------------------------
// Scoring and results
// ---------------------------------------------------------------------------

struct ActividadPuntuada {
  int actividad = 0;  // line of activida
  double puntos = 0;
};
// Scores of the activities 1..NumActividades from the final review's sentences, the one
// on row `elegida` (0-based; -1 none) picked: a sentence gives 1 to the activity of its
// first code and 0.5 to that of its second; the picked one 2.5 and 1.25.
QVector<double> PuntosActividades(const QVector<int>& repaso, int elegida);
// The activities above 0, best first; equal scores keep activity order.
QVector<ActividadPuntuada> OrdenarActividades(const QVector<double>& puntos);
// The professions whose first or second sentence is `frase`, in profession order, a name
// listed once.
QVector<int> ProfesionesDeFrase(int frase);
// The professions whose first or second code is the activity's code, in order.
QVector<int> ProfesionesDeCodigo(const QString& codigo);
// The studies of profession p: for each kind that has entries, a heading of six blanks,
// the caption and ":", then one line per entry (`prefijo` + name), each cut to 70
// characters.
QStringList LineasEstudios(int p, const QString& prefijo = QString());

// The printout of the results into BufferImpresion: the pupil's name as its title.
struct ImpresionProfesiones {
  QString titulo;                 // the panel's title
  QString profesionesDeFrase;     // caption of the professions list
  QString estudiosProfesion;      // caption of the studies pane
  QVector<int> profesiones;       // the professions listed, in order
  QStringList filasActividades;   // the ranked activities' rows as shown, heading first
  int mejorActividad = 0;         // line of activida of the first ranked; 0 none
};
// Builds the lines (bold ones recorded) and returns the last line's number.
int ConstruirImpresionProfesiones(const ImpresionProfesiones& r);
