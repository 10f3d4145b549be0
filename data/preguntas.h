#pragma once
// The questions the program asks the pupil: quitting, yes/no, the pupil's name. Any
// window calls them; the shell's shared dialog (Form4) asks them and defines them, so a
// module window asks without knowing the shell.

#include <QString>

// The degree-advice window's own pupil name (no length limit).
extern QString NombreConsejo;

// Byte capacity of NombreAlumno.
constexpr int kBytesNombreAlumno = 45;

// The quit question (caption 49, no name field); returns the modal result.
int PreguntaSalir();

// The quit sequence of the windows that can end the program: asks the quit question;
// on yes sets ErrorArranque, releases every shared table and picture and terminates
// the application, and returns true. Any other answer releases nothing and returns
// false (the caller refuses its close).
bool ConfirmarSalida();

// A yes/no question; with a non-empty second line it is shown under the first. Returns
// the modal result (6 is yes).
int PreguntaSiNo(const QString& pregunta, const QString& segundaLinea = QString());

// The pupil's name before printing or saving questionnaire results (caption 339). When
// NombreAlumno already holds a name the prompt is skipped, unless siempre. Repeats
// while the answer is yes and the name is empty; stores the name cut to 45 bytes (whole
// characters only). False when the pupil does not answer yes: nothing is to be printed
// or saved (NombreAlumno keeps what it held, or the empty name of a yes just before).
bool PedirNombreAlumno(bool siempre = false);

// The degree-advice variant: the field starts with the previous NombreConsejo and the
// answer, whatever its length, becomes NombreConsejo. Asked every time.
bool PedirNombreConsejo();
