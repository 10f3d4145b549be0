#pragma once
// Copies of files and folder trees that never leave a half-replaced installation. Every
// file is first copied beside its target under a hidden temporary name, each write
// checked and the copy compared by size with its source; the targets are untouched
// until ColocarCopias puts all the copies in place at once (each old file moved aside
// first, so that a failure on the way puts every old file back). A failure at any step
// says what failed, and DeshacerCopia takes away the copies and whatever the copy made.

#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/escritura.h"

namespace platform {

// Where a path a journal names lies, told by whoever keeps one.
enum class Alcance {
  Ajeno,    // not the copy's: a record naming it is never acted on
  Propio,   // the copy's own files and folders, within its folder: never reached through a
            // link at or below that folder
  Sistema,  // a file the copy puts in a folder the system names for it (a desktop entry):
            // reached where that folder is, through whatever links the user's home has
};
// What a journal may name: a target file, or a folder the copy made (carpeta true), as an
// absolute clean path, and the folder the record names as the copy's own
// (InformeCopia::base).
using AlcanceRegistro = std::function<Alcance(const QString& base, const QString& ruta, bool carpeta)>;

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

  // A plan: nothing is written; every copy, the name its target's old file will be set
  // aside under, and every missing folder are only named (nombres, preparadas, creados).
  bool soloPlan = false;
  // target -> (temporary copy, old file set aside): from the plan, used by the copy.
  QHash<QString, QPair<QString, QString>> nombres;
  // The targets where a file stood when the plan was made: only these are set aside.
  QSet<QString> conAnterior;
  // The journal of this copy (AnotarPlan): with one, only the planned names are written,
  // and ColocarCopias records that the copies are going in place before the first rename.
  QString registro;
  // For a journal: the copy's own folder, and what its record may name (set on the plan).
  QString base;
  AlcanceRegistro alcance;
  // After ColocarCopias failed on a journaled copy: when undoing it could not finish
  // either, what failed there. The journal then stays, for RecuperarColocacion to finish.
  QString sinDeshacer;
  // Tests: called before the i-th copy is put in place, once more with their number after
  // the last, and with their number + 1 once the journal says they are all in place.
  std::function<void(int)> alColocar;
};

// The user's sentence for a file that could not be written: what happened and the file.
QString TextoFalloCopia(const FalloEscritura& fallo);

// The steps of a copy after its files are written.
enum class PasoCopia {
  Colocar,  // a copy put in its target's place, or the old file moved aside for it
  Reponer,  // an old file moved back into its place
  Quitar,   // a copy, or an old file set aside, removed
  Anotar,   // the journal written
};
// The user's sentence for a step that failed on ruta with the system error numero: the
// step, the file and the cause.
QString TextoFalloPaso(PasoCopia paso, const QString& ruta, int numero);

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
// The same within a copy: in a plan the missing levels are only added to creados.
bool CrearCarpeta(const QString& carpeta, InformeCopia& informe);

// The journal of a copy that never leaves it half done. Before the first file is
// written, AnotarPlan records the plan (the copy's own folder, every copy's and set-aside
// name, whether an old file stood at each target, and the folders it makes within what
// plan.alcance allows) in registro: written to a temporary file, synced, renamed into
// place. Before the first copy goes in place ColocarCopias records so, once the copies are
// synced, with each copy's file serial number, and again once all are in place; when the
// old files are gone, the record goes. Whatever stops the copy from outside,
// RecuperarColocacion puts things right from the record alone, touching no file it does
// not name: copies not yet placed go, and the old files come back, or, when every copy is
// seen in its target's place, the set-aside old files go. Nothing the record names may be
// reached through a link at or below the copy's own folder, but the files alcance places in
// the system's folders (Alcance::Sistema), which are reached where those folders are. False,
// with informe.error, when the record cannot be written or the plan names what its alcance
// does not allow or what lies behind such a link.
bool AnotarPlan(const InformeCopia& plan, const QString& registro, InformeCopia& informe);

enum class Recuperacion {
  Nada,        // no record: nothing was interrupted
  SinCambios,  // stopped while copying: the copies gone, the targets never touched
  Anterior,    // stopped while placing: every old file back, the new ones gone
  Retirada,    // the same where no target had an old file: what the copy placed and made gone
  Incompleta,  // stopped while placing, and old files set aside are gone: their targets left as
               // they are, everything else undone
  Nueva,       // stopped once every copy was placed: the old files set aside gone
  Ilegible,    // a record that cannot be read or names what alcance does not allow, or anything
               // reached through a link at or below its own folder: nothing touched
  NoEsFichero,  // something other than a plain file (or a link to one) at the record's place:
                // it is not opened, waited on or touched
  Fallida,     // a file could not be moved back or removed: the record stays for next time
};
// causa, on Fallida: the first step that failed, for the user.
Recuperacion RecuperarColocacion(const QString& registro, const AlcanceRegistro& alcance, QString* causa = nullptr);
// Removes the record of a copy that ended (done or undone in process).
void QuitarRegistro(const QString& registro);

// Removes what a copy created, newest first; folders only when empty.
void DeshacerCopia(const QStringList& creados);
// Removes the copies not yet put in place, then what the copy created.
void DeshacerCopia(InformeCopia& informe);

}  // namespace platform
