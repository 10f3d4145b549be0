#pragma once
// Printouts: the print buffers' companions (line counters, bold lines, the print flag),
// the two print routines over the page model of HardCopy, and the print dialog.
//
// A window writes the document title into line 0 of a print buffer and its lines into
// 1..n (AnadirLineaImpresion keeps within the buffer), marks bold lines (MarcarNegrita),
// and hands the buffer to Imprimir, which asks where the printout goes and prints it in
// one portrait column (ImprimirTexto) or three landscape columns (ImprimirColumnas).

#include <QSet>
#include <QString>
#include <utility>

#include "data/enlace.h"

namespace platform {
class PrintTarget;
}

constexpr int kMaxLineasImpresion = 1500;
constexpr int kMaxLineasNegrita = 200;

// Lines a window has put into BufferImpresion while building a printout.
extern int LineasImpresion;
// Last line written by the windows that fill BufferImpresion, BufferImpresion2 and
// BufferImpresion3 line by line.
extern int LineaActualImpresion;
// While 1, the degrees window's page builders build printout lines instead of screens.
extern Byte ModoImpresion;
// Buffer line numbers to print in bold: entries 1..NumLineasNegrita. Every print routine
// sets NumLineasNegrita to 0 when it is done.
extern Tabla<int, 1, kMaxLineasNegrita> LineasNegrita;
extern int NumLineasNegrita;

// A text as print buffer lines of at most 65 characters each, broken at blanks (a word
// longer than a line is broken after its 65th character); an empty text is one empty line.
QStringList PartirLineaImpresion(const QString& texto);

// Writes texto at line ultima + 1 and advances ultima, while the buffer has room: a text
// longer than a buffer line goes on in the lines after it (PartirLineaImpresion), so none
// of it is lost. False once line 1500 is taken before the whole text is written.
bool AnadirLineaImpresion(tipoarrayI& buffer, int& ultima, const QString& texto);
// Records a line to print bold; false, and nothing recorded, once 200 are recorded.
bool MarcarNegrita(int linea);

// Lines 1..n of the buffer in one column on portrait pages, font size `size` (50 + 1
// lines a page at size 12, 70 + 1 otherwise), with the page header on the first page.
// The header's title is `titulo`, the document's whole title, when line 0 holds only its
// first 65 characters (empty: line 0). The header keeps the course clear: a title too wide
// for its place is set smaller, or on two lines.
// True when the document was printed; otherwise the user has been told why.
bool ImprimirTexto(tipoarrayI& buffer, int n, bool monospaced, int size, const QString& titulo = QString());
// Lines 1..n in three columns on landscape pages with a numbered header on every page;
// under 75 lines, one monospaced portrait column at size 10 (ImprimirTexto). A line in
// `siguen` goes on the line before it (a paragraph longer than a buffer line): the two are
// joined at a blank before the column is fitted, so the paragraph is broken once, at the
// column's width. `titulo` is the header's whole title, as for ImprimirTexto.
bool ImprimirColumnas(tipoarrayI& buffer, int n, bool monospaced, const QSet<int>& siguen = {},
                      const QString& titulo = QString());

// The print dialog. With a printer installed: the system's print dialog over the
// program's printer. With none: says so and offers to save the printout as a PDF
// document, asking for its name. True when the next printout has somewhere to go.
bool EjecutarDialogoImpresion();

// What a print button prints: lines 1..lineas of a print buffer under its title line 0,
// in one portrait column at `puntos` points or in three landscape columns. A title longer
// than line 0's 65 characters is given whole with conTitulo.
struct Impreso {
  tipoarrayI& buffer;
  int lineas;
  bool monospaced;
  int puntos = 10;
  bool columnas = false;
  QSet<int> siguen = {};  // the column printout's lines that go on the line before them
  QString titulo;         // the whole title; empty: line 0

  Impreso conTitulo(const QString& entero) const {
    Impreso r = *this;
    r.titulo = entero;
    return r;
  }

  static Impreso Columna(tipoarrayI& buffer, int lineas, bool monospaced, int puntos) {
    return {buffer, lineas, monospaced, puntos, false, {}, {}};
  }
  static Impreso Columnas(tipoarrayI& buffer, int lineas, bool monospaced, QSet<int> siguen = {}) {
    return {buffer, lineas, monospaced, 10, true, std::move(siguen), {}};
  }
};

// When the print dialog is asked: before every printout, or only without a printer (the
// further document of one printout: with a printer it goes where the one before went; as
// a PDF it gets a file of its own).
enum class Dialogo { Siempre, SoloSinImpresora };

// The one call of a print button: the print dialog (EjecutarDialogoImpresion), then the
// printout on the print target. True when it was printed; false when the pupil gave it
// nowhere to go, or it could not be printed and the pupil has been told why.
bool Imprimir(const Impreso& impreso, Dialogo dialogo = Dialogo::Siempre);

// Where the print routines draw: the program's printer unless another target has been
// installed (tests install a recording target or a PDF file). Not owned; nullptr goes
// back to the printer.
void FijarDestinoImpresion(platform::PrintTarget* destino);
platform::PrintTarget& DestinoImpresion();

// Counters, bold lines, print flag, destination and the printer's output back to their
// start-up values.
void ReiniciarImpresion();
