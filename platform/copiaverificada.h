#pragma once
// Copies of files and folder trees that are checked: every file is compared by size
// with its source after copying, the first failure stops the copy and says what failed,
// and what a copy created can be taken away again.

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

struct InformeCopia {
  // Empty while everything went well; otherwise what failed, for the user.
  QString error;
  // Folders and files that did not exist before, in the order they were made.
  QStringList creados;
  int ficheros = 0;  // files copied and checked
  bool ok() const { return error.isEmpty(); }
};

// Copies one file over dst (an existing file is replaced) keeping the source's
// permissions, then checks the copy's size. False, with informe.error, on failure.
bool CopiarFichero(const QString& origen, const QString& destino, InformeCopia& informe);

// Copies the tree origen into the folder destino (made when missing), merging with what
// is there: files of the destination that the source lacks stay. A file whose path
// relative to origen makes conservar true is left as it is when it already exists.
bool CopiarArbol(const QString& origen, const QString& destino, InformeCopia& informe,
                 const std::function<bool(const QString& relativa)>& conservar = {});

// Creates every missing level of a folder; the levels made are added to creados.
bool CrearCarpeta(const QString& carpeta, QStringList& creados);

// Removes what a copy created, newest first; folders only when empty.
void DeshacerCopia(const QStringList& creados);

}  // namespace platform
