#pragma once
// Writing a text file the pupil asked for (questionnaire results and reports), and the
// message every writer of the program gives when a file could not be written.

#include <QString>
#include <QStringList>

#include "platform/escritura.h"

// Writes the lines to the file in UTF-8, each ended by a line feed, replacing the file
// only once the whole text is written and flushed. False, with the message to show (in
// the interface language, naming the file), when it cannot be written; the old file is
// then kept as it was.
bool EscribirLineasTexto(const QString& ruta, const QStringList& lineas, QString& error);

// The folder the save dialog opens in: the user's documents folder when it exists, else
// the home folder (a fresh account has no documents folder yet, and a dialog given one
// that is missing would open in the program's own folder).
QString CarpetaParaGuardar();

// What to tell the pupil when a file could not be written: what happened (a full disk,
// no permission, a missing folder, or only that it was not saved) and the file.
QString MensajeFalloEscritura(const platform::FalloEscritura& fallo);
