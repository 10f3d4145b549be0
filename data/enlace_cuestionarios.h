#pragma once
// The questionnaire tables the itineraries window loads at start-up: the ESO
// questionnaire (cuestion), the itinerary group names with their route labels and result
// texts (itinerar), the help-bubble lines two questionnaire windows share, and the flags
// with which the itineraries window opens the intermediate-level window on its
// questionnaire.
//
// Included at the end of data/enlace.h. CargarFicherosItinerarios reads the files;
// ReiniciarCuestionarios brings every table back to its start-up value.

#include <QString>

#include "data/enlace.h"

// ---------------------------------------------------------------------------
// Bounds
// ---------------------------------------------------------------------------

constexpr int kRotulosItinerario = 7;    // route labels: lines 21..27 of itinerar
constexpr int kMaxTextosResultado = 30;  // result texts: lines 30..59 of itinerar
constexpr int kLineasAyuda = 8;          // lines of the help bubble
constexpr int kAnchoCuestion = 50;       // width of the lines of cuestion
constexpr int kAnchoItinerar = 54;       // width of the lines of itinerar (second reading)

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

// Questions of the ESO questionnaire: lines 1..NumPreguntas of LineasCuestion.
extern int NumPreguntas;
// Lines of itinerar read by the itineraries window (it fills NombresItinerarios again).
extern int NumLineasItinerar;
// Route labels (itinerar lines 21..27, 35 bytes each) and result texts (line 29 + j
// becomes entry j, 80 bytes each; entries beyond the file stay empty).
extern Tabla<Texto<35>, 1, kRotulosItinerario> RotulosItinerario;
extern Tabla<Texto<80>, 1, kMaxTextosResultado> TextosResultado;

// Set right before the intermediate-level window is shown to open it on its
// questionnaire; that window clears it when it has read it.
extern Byte ModoCuestionarioGM;
// The wizard opened the itineraries window on its Bachillerato questionnaire.
extern Byte DesdeAsistenteBachillerato;

// The help bubble: eight lines of 35 bytes, and the line shown last (0..8).
extern Tabla<Texto<35>, 1, kLineasAyuda> LineasAyuda;
extern int LineaAyudaActual;

// The lines of the group last clicked in the itineraries results (block
// LineasTitulosGrupo) and their count.
extern int NumLineasTitulos;

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------

// Reads cuestion (width 50) and itinerar (width 54) from the language folder and derives
// the tables above. A missing file gives the missing-file message and sets
// ErrorArranque; the next file is read all the same.
void CargarFicherosItinerarios();

// Route labels and result texts from lines 1..cuenta of NombresItinerarios.
void PrepararTextosItinerar(int cuenta);

// Every table, count and flag of this file back to its start-up value.
void ReiniciarCuestionarios();
