#pragma once
// Copies of files and folder trees that never leave a half-replaced installation. Every
// file is first copied beside its target under a hidden temporary name, each write
// checked and the copy compared by size with its source; the targets are untouched
// until ColocarCopias puts all the copies in place at once (each old file moved aside
// first, so that a failure on the way puts every old file back). A failure at any step
// says what failed, and DeshacerCopia takes away the copies and whatever the copy made.

#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/escritura.h"

namespace platform {

struct InformeCopia {
  // Empty while everything went well; otherwise what failed, for the user.
  QString error;
  // Folders and files that did not exist before, in the order they were made.
  QStringList creados;
  // Copies written and checked beside their targets, waiting to be put in place:
  // (temporary file, target).
  QList<QPair<QString, QString>> preparadas;
  int ficheros = 0;  // files copied and checked
  bool ok() const { return error.isEmpty(); }
};

// The user's sentence for a file that could not be written: what happened and the file.
QString TextoFalloCopia(const FalloEscritura& fallo);

// Copies one file to a temporary file beside dst, keeping the source's permissions, and
// checks it; dst itself is replaced only by ColocarCopias. False, with informe.error, on
// failure.
bool CopiarFichero(const QString& origen, const QString& destino, InformeCopia& informe);

// The same for a file whose content is given (a shortcut), with the given permissions.
bool PrepararFichero(const QString& destino, const QByteArray& datos, InformeCopia& informe,
                     QFile::Permissions permisos);

// Copies the tree origen into the folder destino (made when missing), merging with what
// is there: files of the destination that the source lacks stay. A file whose path
// relative to origen makes conservar true is left as it is when it already exists.
// Folders are made at once; files wait for ColocarCopias.
bool CopiarArbol(const QString& origen, const QString& destino, InformeCopia& informe,
                 const std::function<bool(const QString& relativa)>& conservar = {});

// Puts every prepared copy in place of its target. On failure every target is as it was
// before, the copies are removed and informe.error says what failed.
bool ColocarCopias(InformeCopia& informe);

// Creates every missing level of a folder; the levels made are added to creados.
bool CrearCarpeta(const QString& carpeta, QStringList& creados);

// What a copy stopped from outside (the process killed, the machine switched off) left in
// carpeta: the hidden copies not yet put in place go, and an old file moved aside is put
// back where its target is missing, else removed. With recursivo the folders under it
// too; with soloDe, only the remains of those file names. Only names these copies make are
// touched. Returns how many were dealt with.
int RetirarRestosDeCopia(const QString& carpeta, bool recursivo, const QStringList& soloDe = {});

// Removes what a copy created, newest first; folders only when empty.
void DeshacerCopia(const QStringList& creados);
// Removes the copies not yet put in place, then what the copy created.
void DeshacerCopia(InformeCopia& informe);

}  // namespace platform
