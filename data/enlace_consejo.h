#pragma once
// The degree-advice questionnaire without its window: the qualities and interests files,
// the ticks and marks of both tests, their scoring against the twelve itinerary groups,
// the ranking, the mean, a group's degrees and higher-level titles, and the report that is
// printed or saved.
//
// ReiniciarEstadoCompartido calls ReiniciarConsejo, which brings every table back to its
// start-up value; OlvidarResultadosConsejo clears what one pupil left for the next.

#include <QString>
#include <QStringList>

#include "data/enlace.h"

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

constexpr int kGruposConsejo = kItinerarios;  // the twelve itinerary groups
constexpr int kColumnaNota = 53;              // a result line: the group's name in 53 characters
constexpr int kAnchoNota = 4;                 // then its mark in 4

using MarcasConsejo = Tabla<Byte, 1, kMaxLineas>;
using NotasConsejo = Tabla<double, 1, kGruposConsejo>;
using LineasNotaConsejo = Tabla<QString, 1, kGruposConsejo>;

// Lines read from cualidad and interes (LineasCualidad, LineasInteres).
extern int NumCualidades, NumIntereses;
// Ticks copied from the check lists before each scoring (1 ticked, 0 not).
extern MarcasConsejo MarcasCualidad, MarcasInteres;
// Marks by group number; zero at start, rewritten only by the scoring of their own test.
extern NotasConsejo NotasCualidad, NotasInteres;
// The ranked result lines of each test and of the mean. A line is kept whole: the name in
// characters 1..53, the mark in 54..57, whatever their bytes.
extern LineasNotaConsejo LineasNotaCualidad, LineasNotaInteres, LineasMediaConsejo;

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

// cualidad and interes from the language folder, 60 characters a line. A missing file
// gives the missing-file message and sets ErrorArranque; its list stays empty.
void CargarFicherosConsejo();

// ---------------------------------------------------------------------------
// Scoring
// ---------------------------------------------------------------------------

// The weight of a quality: 2 for items 2, 5, 8 to 12, 36 and 80; 3 for items 3, 6 and 7;
// 0 for every other item.
int PesoCualidad(int item);

// The items of a test that count, in order: every ticked item 1..cuenta; in the qualities
// test each ticked item is followed by the lower items it stands for and that are not
// ticked themselves (6 for 5 and 4, 5 for 4, 3 for 2 and 1, 2 for 1), once for each item
// that implies them. At most kMaxLineas entries.
QList<int> ListaElegida(const MarcasConsejo& marcas, int cuenta, bool cualidades);

// The mark of group g (about 0 to 10). Interests: 10 x (0.01 + matches) / N(g).
// Qualities: every match adds 1 + its weight to the points and its weight to the divisor:
// 10 x points / (N(g) + weights matched). A group without items scores 0.
double NotaGrupo(const tipoarrayCues& tabla, int grupo, const QList<int>& elegidos, bool cualidades);

// A mark in four characters: one decimal, a point, right-aligned (" 6.0", "10.0").
QString TextoNotaConsejo(double nota);

// The icon index of an itinerary group (1..13) in the main menu's icon list; any other
// number is taken as an index itself.
int IconoItinerario(int grupo);

// A result line: the group's name followed by blanks in 53 characters, then the mark.
QString LineaNotaConsejo(int grupo, double nota);

// Ranks the twelve lines by a copy of their marks, highest first; equal marks keep their
// group order. IndiceFilas[r] becomes the group shown at rank r.
void OrdenarLineasNota(LineasNotaConsejo& lineas, const NotasConsejo& notas);

// Scores one test from its ticks: the marks by group into notas, the ranked lines into
// lineas, IndiceFilas to match.
void CalcularConsejo(const tipoarrayCues& tabla, LineasNotaConsejo& lineas, int cuenta, const MarcasConsejo& marcas,
                     NotasConsejo& notas, bool cualidades);

// The mean of both tests' marks as they stand, ranked into LineasMediaConsejo
// (IndiceFilas to match).
void CalcularMediaConsejo();

// A group's list: its name, a blank line, the degrees heading and every degree of the
// group, a blank line, the titles heading and every higher-level title naming the group
// (once per matching column); group 11 has no titles and names the other routes instead.
QStringList LineasGrupoConsejo(int grupo);

// ---------------------------------------------------------------------------
// The report
// ---------------------------------------------------------------------------

// The summary, lines 0..50: the title with the pupil's name, the three ranked tables
// (qualities, interests, mean) under their bold headings, the signature.
QStringList ResumenConsejo(const QString& nombre);
// Buffer lines of the summary printed bold.
constexpr int kNegritaResumen[] = {3, 19, 35};

// The lists of the three best groups of the mean (IndiceFilas 1..3): a heading, then per
// group its name (the three bold lines, returned in negritas as offsets from the list's
// start), its degrees and titles, and an underline.
QStringList GruposConsejo(QList<int>& negritas);

// Copies lines into BufferImpresion from line desde on (at most to line 1500) and returns
// the last line written. A ranked line longer than the buffer's 65 characters gives up blanks
// of its name, so its mark is never cut.
int CopiarAlBuffer(const QStringList& lineas, int desde);

// The saved report: the summary without its title line, then the group lists, one line
// each ended by a line feed, in UTF-8, at most 1500 lines. The file is replaced only once
// the whole text is written; false, with the reason, when it cannot be.
bool GrabarInforme(const QString& ruta, const QStringList& resumen, const QStringList& grupos, QString& error);

// A yes to starting again: both tests' marks back to zero and their ranked lines blank,
// as when the program starts.
void OlvidarResultadosConsejo();

// Every table and count of this file back to its start-up value.
void ReiniciarConsejo();
