#pragma once
// Writing a text file the pupil asked for (questionnaire results and reports).

#include <QString>
#include <QStringList>

// Writes the lines to the file in UTF-8, each ended by a line feed, replacing the file
// only once the whole text is written. False, with the reason, when it cannot be written.
bool EscribirLineasTexto(const QString& ruta, const QStringList& lineas, QString& error);
