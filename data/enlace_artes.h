#pragma once
// The higher arts studies of four kinds (plastic arts and design, music, dance, drama):
// their files in the language folder, read into LineasTrabajo, the arts category texts,
// and the pages the degrees window shows from the file in memory.
//
// An arts file is an introduction, a line starting "f1", a middle section (the
// specialities; for plastic arts exactly 17 category lines), a line starting "f2" and the
// places section. A file that cannot be read or lacks a marker counts as empty: its pages
// show nothing rather than lines another page left in the shared buffer.

#include <QString>
#include <QStringList>

#include "data/enlace.h"

enum class TipoArte { Plasticas, Musica, Danza, Dramatico };

constexpr int kMaxCategoriasArtes = 21;   // entries 0..20
constexpr int kCategoriasPlasticas = 17;  // plastic-arts categories 0..16
constexpr int kCategoriasDrama = 8;       // drama texts T0..T7

// The category texts: plastic arts 0..UltimaCategoriaArtes, drama 0..7.
extern Tabla<Texto<kBytesLinea>, 0, kMaxCategoriasArtes - 1> CategoriasArtes;
extern int UltimaCategoriaArtes;
// Lines of each kind's file in LineasTrabajo, as its reader left them.
extern int NumLineasArtesPlasticas, NumLineasMusica, NumLineasDanza, NumLineasDramatico;

// The file name in the language folder, and the counter the kind's reader writes.
QString FicheroArte(TipoArte tipo);
int& LineasDeArte(TipoArte tipo);
// The kind whose view flag is set (plastic arts when none is).
TipoArte ArteEnVista();

// Reads the kind's file from carpeta (the language folder, with its slash) into
// LineasTrabajo at width AnchoLargo and writes its counter. A file that cannot be read
// gives the missing-file message; one without an "f1" line followed by an "f2" line is
// refused; both leave the counter at 0.
void LeerArte(TipoArte tipo, const QString& carpeta);

// The first line 1..n of LineasTrabajo whose first two characters are the marker; 0 when
// none.
int LineaMarcaArte(const QString& marca, int n);

// Pages from the file in LineasTrabajo (n lines).
// The introduction: lines 1 up to the "f1" line.
QStringList IntroduccionArte(int n);
// The specialities: the lines between "f1" and "f2".
QStringList EspecialidadesArte(int n);
// The plastic-arts categories: UltimaCategoriaArtes := 16 and entries 0..16 from the 17
// lines after "f1", each from its 3rd character. Returns the names (empty when the file
// has no such section).
QStringList CategoriasPlasticas(int n);
// The places page of music, dance or drama, each line kept to 60 bytes (at most 1100
// lines). Drama first sets its texts T0..T7 and empties entries 8..20, so a school coded
// 8 or 9 shows an empty category rather than one another view left behind.
QStringList LugaresArte(TipoArte tipo, int n);

// Tables and counters back to their start-up value.
void ReiniciarArtes();
