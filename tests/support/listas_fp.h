#pragma once
// What the suites of the vocational windows share: a line of a places file, and the rows
// of a grid or a list as the pupil reads them.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/listbox.h"
#include "platform/stringgrid.h"
#include "data/enlace.h"

// A place line: province letter, locality (17), centre, a mark at column 45 (a district or
// zone letter), the field.
inline QByteArray LugarFP(char letra, const char* localidad, const char* centro, char marca = ' ') {
  QString s = QString(QLatin1Char(letra)) + QString::fromUtf8(localidad).leftJustified(17, QLatin1Char(' ')) +
              QString::fromUtf8(centro);
  s = s.leftJustified(44, QLatin1Char(' ')) + QLatin1Char(marca) + QStringLiteral("Público");
  return s.toLatin1() + "\r\n";
}

// The first column of a grid's rows, without trailing blanks.
inline QStringList FilasDe(platform::StringGrid* g) {
  QStringList r;
  for (int i = 0; i < g->rowCount(); ++i) r << QuitarBlancosFinales(g->cell(0, i));
  return r;
}

// A list's rows, without trailing blanks.
inline QStringList ElementosDe(platform::ListBox* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i) r << QuitarBlancosFinales(l->itemText(i));
  return r;
}
