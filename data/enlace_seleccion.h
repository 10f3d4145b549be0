#pragma once
// Selection state that the vocational windows share: the chosen higher-level title and
// the pending title a places grid hands over, the blinking counter of a chosen title's
// caption, the row where a page's second block starts, the family whose statistics are
// shown, and the print choice of regions.
//
// Included at the end of data/enlace.h; ReiniciarSeleccionFP brings it back to its
// start-up value.

#include "data/enlace.h"

// Line of TitulosFP of the chosen higher-level title (its row in DatosFPS, its block in
// AsignaturasFP, its number in the places tables); 0 before any choice.
extern int TituloGSActual;
// Set: the next title choice takes CarreraPendiente as the title.
extern Byte TituloPendiente;
// Ticks of the blinking of a chosen title's caption.
extern int ContadorParpadeo;
// Row of a title page from which rows carry icons; 1001 on pages without a second block.
extern int FilaSegundoBloque;
// Vocational family (1..26) whose statistics the statistics window shows.
extern int FamiliaEstadistica;
// Set: clicks on a region map add regions to the print choice.
extern Byte SeleccionImpresion;

void ReiniciarSeleccionFP();
