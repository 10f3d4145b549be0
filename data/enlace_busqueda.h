#pragma once
// The title search of the degree finder, without a window: the folding of the accented
// letters of Spanish and Catalan, the search key, and the rows a search lists.
//
// A search lists, in this order: every group whose name holds the key, under its name,
// with all its degrees; then, under the heading of caption 571, the degrees not listed
// yet whose name holds it. Only when neither matched: under the same heading, the
// degrees offered under a specific title that holds it (once per title). Nothing at all
// gives the one heading row "No hay grados".

#include <QByteArray>
#include <QString>

#include "data/enlace.h"

// The row of a search that found nothing (the same words in every language).
inline constexpr char kSinGrados[] = "No hay grados";

// Replaces the 25 accented letters of Spanish and Catalan (ÀÁÇÈÉÌÍÏÑÒÓÚÜ àáçèéíïñòóúü)
// with their plain letters and drops every other character outside ASCII, walking the
// UTF-8 bytes: a sequence that the remaining bytes cannot hold ends the walk.
QByteArray QuitarAcentos(const QByteArray& utf8);

// The key of a text: blanks and control characters removed at both ends, the accents
// folded, lower case.
QByteArray ClaveBusqueda(const QString& texto);

// True when the key of the search is not empty and occurs in the candidate's key.
bool CoincideClave(const QByteArray& clave, const QByteArray& claveCandidato);

// True when none of IndiceFilas[1..n] is the degree.
bool NoEstaEnFilas(int n, int carrera);

struct ResultadoBusqueda {
  int filas = 0;         // rows 1..filas built
  bool hallado = false;  // false: the single row kSinGrados
};

// The rows of a search into LineasLista (the text: a heading or a degree's name),
// LineasResultado ("+" for a degree offered under a specific title), IndiceFilas (the
// degree, 0 for a heading) and FilaEsCabecera (heading flags, cleared first), rows 1..n.
// A group that matches and has no degree leaves no row, and still counts as found.
ResultadoBusqueda BuscarGrados(const QString& texto);
