#pragma once
// The job-insertion table of the university statistics window: the files insercion
// (the table) and resins (its explanatory text) of the statistics folder "pdf/est/".
//
// insercion: line 1 the column titles, lines 2-21 the twenty best placed degrees, line 22
// the heading of the second block, lines 23-42 the twenty worst. A degree line holds the
// degree in characters 1-39, then four figures in 40-43, 45-50, 52-55 and 57-60
// (classification index, salary, share that found work, share whose work is of
// university level), each after a blank.

#include <QString>
#include <QStringList>
#include <QVector>

constexpr int kMaxLineasInsercion = 50;
constexpr int kColumnasInsercion = 6;
constexpr int kFilaSegundoBloque = 21;  // grid row of the second block's heading
// What of resins the memo shows: a few screens of explanation. A damaged file of one
// enormous line would otherwise be laid out again at every highlighted word.
constexpr int kMaxLineasTextoInsercion = 200;
constexpr int kAnchoTextoInsercion = 1000;  // characters of a line

// The statistics folder of the data folder, with its slash.
QString CarpetaEstadisticas();

// At most 50 lines of a text file, each without blanks and control characters at both
// ends, converted from Latin-1. A file that cannot be read gives the missing-file message
// and no line.
QStringList LeerLineasRecortadas(const QString& ruta);

// The lines of resins as they are, converted: at most kMaxLineasTextoInsercion lines, each
// cut to kAnchoTextoInsercion characters. The missing-file message and no line when it
// cannot be read.
QStringList LeerTextoInsercion(const QString& ruta);

// The grid rows of the insercion lines: row r from line r + 1, six cells each (position,
// degree, four figures). Rows 0 and 21 carry no position; rows from 22 on carry the row
// number + 59. A degree row whose figures are not figures (a field that is not a number,
// or a field that runs into the blank before the next one) is refused: only its position
// is kept. `rechazadas` gets the refused rows.
QVector<QStringList> FilasInsercion(const QStringList& lineas, QList<int>* rechazadas = nullptr);

// The position column of grid row r (empty on the heading rows).
QString PosicionInsercion(int fila);
