#pragma once
// The maze edition's command line and the animated start of this run.
//
// First argument: "A" tells the pupil the program was updated, "S" turns the animated
// start on for this run, "N" turns it off; any other first argument does nothing. The
// second argument is looked at only when a first one is there: "0" to "3" choose the
// interface language for this run (cas, catVal, galego, euskera), and, when it is a whole
// number, 1 or more turns the alphabetical degree list on and 0 off. A second argument
// that is not a whole number is ignored.

#include <QStringList>
#include <optional>

struct OrdenesEdicion {
  bool actualizado = false;          // "A"
  std::optional<bool> animacion;     // "S" or "N"
  std::optional<int> idioma;         // 0..3
  std::optional<bool> alfabetico;    // the second argument as a whole number >= 1
};

// The arguments after the program's name.
OrdenesEdicion LeerOrdenesEdicion(const QStringList& argumentos);

// The command line of the maze edition: its main sets it from the program's arguments
// (after the program's name) before the data unit starts; empty otherwise.
extern QStringList ArgumentosEdicion;

// The animated start of this run: the saved option (AnimacionInicial), then the command
// line. The start-up uses it; the settings panel keeps showing and saving the saved option.
extern bool ArranqueAnimado;

// The settings read, the switches of ArgumentosEdicion applied: the message of "A", the
// animated start of this run, the language folder and the degree list's order. Run by
// IniciarEnlace between the settings and the captions; does nothing in the classic
// edition.
void AplicarOrdenesEdicion();
