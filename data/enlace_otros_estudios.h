#pragma once
// What the degrees window's module menu shows besides degrees, without a window: the
// masters page (master.txt of the language folder), the subject block of an other study
// (asignaot), where each row of the sports and other-studies list (otros) leads, and the
// addresses of the information buttons.

#include <QString>
#include <QStringList>

#include "data/enlace.h"

// ---------------------------------------------------------------------------
// Masters page
// ---------------------------------------------------------------------------

struct PaginaMaster {
  bool leida = false;  // false: the file could not be read (the page is empty)
  QStringList lineas;  // the file's lines, converted from Latin-1
};
// master.txt, whole: every line of the file is a line of the page.
PaginaMaster LeerMaster(const QString& ruta);

// ---------------------------------------------------------------------------
// Other studies
// ---------------------------------------------------------------------------

// The shown lines of the block of other study `estudio` (1..NumOtrosEstudios): lines
// 1..50 of its block up to the line before the first two consecutive lines blank in
// their first 16 characters. Empty for no study.
QStringList BloqueOtroEstudio(int estudio);

// What a click on row `indice` (0-based) of the sports and other-studies list does.
struct DestinoOtros {
  enum Tipo { Nada, DocumentoDeportes, Web, Estudio } tipo = Nada;
  QString url;     // Web: the address; DocumentoDeportes: the web copy of the document
  int estudio = 0;  // Estudio: the other study (row + 1)
};
// The third row always opens the sports-centres document; a row beginning with three
// blanks is a heading; "  1", "  2" and "  3" open the education portal's pages; any
// other row is an other study.
DestinoOtros DestinoFilaOtros(int indice, const QString& fila);
// The local sports-centres document, in the data folder.
QString RutaDocumentoDeportes();

// ---------------------------------------------------------------------------
// Information buttons
// ---------------------------------------------------------------------------

// The maker's pages on university access and on grants.
QString UrlAccesoUniversidad();
QString UrlBecas();
