#pragma once
// What the click in the degrees window's region list reads from the units that fill that
// list and the arts pages: the university of each row of the list, the plastic-arts
// file's line count and last category, and the specific title of a degree at a
// university.

#include <QVector>

#include "data/enlace.h"

// The university (lugar line) of each row of the region list, rows from 1 (entry 0 is
// unused); sized to the rows listed, so a message row maps to nothing.
extern QVector<int> FilaAUniversidad;
// The university of a row of the region list; 0 for a row that lists none.
int UniversidadDeFila(int fila);

// Lines of the plastic-arts file in LineasTrabajo while its view is on, and the number of
// its last category (16: categories 0..16).
extern int NumLineasArtesPlasticas;
extern int UltimaCategoriaArtes;

// The specific title (carrenue line) under which the university offers the degree: the
// first position of the degree at that university with a title; 0 for none.
int TituloEnUniversidad(int carrera, int universidad);

// The state above back to its start-up value.
void ReiniciarRegionComun();
