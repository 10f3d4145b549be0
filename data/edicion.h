#pragma once
// The two programs built from these sources: the guidance program `sendara` and the maze
// edition `SendaraWindows21_22`, which starts in the animated maze when its picture
// collections are there and the animated start is on. Each program's main sets the
// edition before anything else runs; every difference between them is a test of this
// value.

enum class Edicion { Clasica, Laberinto };

extern Edicion EdicionPrograma;

inline bool EdicionLaberinto() { return EdicionPrograma == Edicion::Laberinto; }
