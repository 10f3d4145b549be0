#pragma once
// The specialisation courses of the language file cursespe: its lines, and the two tables
// of courses (title, description, web address) that the main menu's courses panel shows.
//
// Included at the end of data/enlace.h.

#include <QString>

#include "data/limites.h"
#include "platform/tabla.h"

// kMaxLineasCursos lines a list (data/limites.h).
constexpr int kMaxCursos = 100;
using TablaLineasCursos = platform::Tabla<QString, 1, kMaxLineasCursos>;
using TablaCursos = platform::Tabla<platform::Tabla<QString, 1, 3>, 1, kMaxCursos>;
extern int LineaCorteCursos;
extern TablaLineasCursos LineasCursos, LineasCursos2;
extern int NumLineasCursos;
extern TablaCursos CursosEspe, CursosEspe2;
extern int NumCursosEspe, NumCursosEspe2;
extern platform::Tabla<int, 1, kMaxCursos> FamiliaCursos, FamiliaCursos2;

// Reads cursespe: the first line (the line where the second table begins) into
// LineaCorteCursos (0 when it is not a number), the following lines, at most 50, into
// lineas, trimmed and converted from Latin-1. False, with the missing-file message and
// no lines, when the file cannot be read.
bool LeerCursosEspe(const QString& ruta, TablaLineasCursos& lineas, int& cuenta);

// Reads cursespe into LineasCursos and splits it at the cut line into the two course
// tables: CursosEspe with its NumCursosEspe rows from the lines before the cut, and
// CursosEspe2 from the cut line on (LineasCursos2 holds those lines). Each row takes three
// lines; the title's first two characters are the row's family code (FamiliaCursos,
// FamiliaCursos2) and are taken out of the title. Without a usable cut line every course
// is in the first table.
void CargarCursosEspe(const QString& ruta);
