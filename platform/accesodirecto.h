#pragma once
// Shortcuts to a program as freedesktop desktop entries (`<nombre>.desktop`): the
// program with its arguments, started in its working folder, shown under a name.

#include <QString>
#include <QStringList>

namespace platform {

struct AccesoDirecto {
  QString programa;       // absolute path of the program
  QStringList argumentos;
  QString carpetaTrabajo;
  QString nombreVisible;  // Name= of the entry
  QString comentario;     // Comment=, optional
};

// The entry's text. Exec quotes the program and each argument as the desktop entry
// rules ask, so blanks, accents and quotes in the paths reach the program unchanged.
QString TextoAccesoDirecto(const AccesoDirecto& a);

// Writes carpeta/<nombre>.desktop (the folder is made when missing) and marks it
// executable, as desktops ask of launchers they trust. The written path in ruta.
bool CrearAccesoDirecto(const AccesoDirecto& a, const QString& carpeta, const QString& nombre,
                        QString* ruta = nullptr);

// The working folder (Path=) of a desktop entry file, its escaping undone; empty when the
// file cannot be read or has none.
QString CarpetaDeAccesoDirecto(const QString& entrada);

}  // namespace platform
