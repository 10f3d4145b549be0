#pragma once
// What a click on a region of the degrees window's maps lists, built from the shared tables
// without a window: the universities of a region (or its double-degree universities) with
// the row map of the list, and the plastic-arts schools of a region or of every region.

#include <QString>
#include <QStringList>
#include <QVector>

#include "data/enlace.h"

// The university of each row of the region list (rows from 1; entry 0 is unused), as the
// last region click left it: lines of lugar, or double-degree universities. Sized to the
// rows listed, so a row without a university (the "none" message) maps to nothing.
extern QVector<int> FilaAUniversidad;
// The university of a row of the region list; 0 for a row that lists none.
int UniversidadDeFila(int fila);

// The universities of a region in file order: their names (trailing blanks dropped) and,
// at the same position, their numbers. dobles: the double-degree universities instead.
struct UniversidadesRegion {
  QStringList nombres;
  QVector<int> universidades;
};
UniversidadesRegion UniversidadesDeRegion(int region, bool dobles);

// The plastic-arts file as the degrees window keeps it in LineasTrabajo[1..n]: the
// speciality names after the "f1" marker (entries 0..17, the last one being the "f2" line)
// and the school list that follows them up to the line before the last one (at most 150
// lines). A school entry is a list line whose first two characters read as a number (its
// region); its specialities are the five two-character numbers from column 35; the list
// line after it is its web or postal address.
struct EscuelaArtes {
  int region = 0;
  QString nombre;    // characters 3 to 24, trailing blanks dropped
  QString telefono;  // characters 25 to 33
  QVector<int> especialidades;  // the codes within 0..17, in order
  QString direccion;            // the next list line (empty after the last one)
};
struct ArtesPlasticas {
  bool conMarca = false;  // the file has its "f1" marker; without it nothing is listed
  QStringList categorias;
  QVector<EscuelaArtes> escuelas;
};
ArtesPlasticas LeerArtesPlasticas(const tipoarray& lineas, int n);

// The schools of one region as the page list shows them: per school "-  " + name +
// "  -  Tel. " + telephone, one line per speciality, five blanks + its address, an empty
// line.
QStringList EscuelasDeRegion(const ArtesPlasticas& artes, int region);
// Every school for the printout, in file order: a "- " + region heading each time the
// region changes from one school to the next, then "  " + name + "  -  Tel. " + telephone,
// the specialities and five blanks + the address.
QStringList EscuelasParaImprimir(const ArtesPlasticas& artes);

// The region rows back to their start-up value.
void ReiniciarMapaGrados();
