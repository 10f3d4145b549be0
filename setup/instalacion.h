#pragma once
// What the setup tool installs and where, without any window: the names of the data
// folder and of the program it copies, the user's folders, the centre's link, and the
// checked installation itself.

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/copiaverificada.h"

// Names of what is installed, beside the setup tool and in the install folder.
extern const QString CarpetaDatos;      // "sendara21_22"
extern const QString FicheroAjustes;    // the school's settings inside the data folder
extern const QString ProgramaEdicion;   // the program file that is installed
extern const QString NombreAcceso;      // the shortcuts' base name
extern const QString CarpetaPropuesta;  // "ProgramaSendara21_22"
// The maker's host when the settings name none.
extern const QString WebFabricantePorDefecto;

// The tool speaks Spanish, and so do Qt's own dialogs it shows (the folder picker and
// its questions). False when Qt's Spanish could not be loaded.
bool CargarIdiomaConfigura();

// The user's documents folder; empty when the system names none.
QString DocumentsFolder();

// First line of a text file, blanks and control characters trimmed at both ends; empty
// when the file cannot be opened.
QString ReadFirstLine(const QString& fichero);

// The maker's host from the settings store beside the tool (Configura/Web), when it is
// a plain host name; the default host otherwise.
QString WebFabricante(const QString& ajustes);
// The maker's centre-access page: "https://" + host + "/vexo/formulario.htm", or the
// same without the scheme as the link box shows it.
QString PaginaCentros(const QString& host, bool conEsquema);

// The typed install folder as an absolute, clean path: "~" is the home folder and a
// relative entry is taken inside the documents folder (docs).
QString CarpetaAbsoluta(const QString& texto, const QString& docs);

// Why nothing can be installed from exeFolder: the data folder or the program missing
// beside the tool. Empty when both are there.
QString ComprobarOrigen(const QString& exeFolder);
// Why nothing can be installed into carpeta: no folder given, or the tool's own folder,
// its data folder or a folder inside it. Empty when the installation may go on.
QString ComprobarDestino(const QString& exeFolder, const QString& carpeta);

// True when carpeta already holds an installation (its data folder or its program).
bool HayInstalacion(const QString& carpeta);

struct ResultadoInstalacion {
  QString error;           // empty on success; otherwise what failed, for the user
  bool deshecha = false;   // on failure: what this installation created was taken away
  QStringList accesos;     // the shortcuts written
  bool ok() const { return error.isEmpty(); }
};

// Installs into carpeta (which exists; creados lists the levels this run made for it):
// the data folder, merged, keeping the school's settings when there are some; the
// program file with its executable bits; a shortcut in each of carpetasAccesos. Every
// file is first copied beside its target and checked; only when all are ready are they
// put in place together. The first failure stops, and the installation stays as it was:
// the new copies and whatever this run created are taken away. avance gets the progress
// (40 before the data copy, 80 after it, 100 at the end). The whole installation is
// journaled (RegistroDeInstalacion): before anything is written, the names of every copy
// and of every old file it will set aside. It is made in the folder itself (a link to it,
// or above it, is followed first) and never through a link inside it, which is refused;
// the desktop entries go where the desktop's and the menu's folders are, links and all.
// An earlier installation stopped halfway is put right first; while that cannot be
// finished, or something other than a file stands where the journal goes, nothing is
// installed, the journal stays and the message says why. A placement that fails and
// cannot be undone either says so, and its journal stays for the next start. alColocar
// (tests) is called before each copy is put in place, and with their number after the
// last.
ResultadoInstalacion Instalar(const QString& exeFolder, const QString& carpeta, const QStringList& creados,
                              const QStringList& carpetasAccesos, const std::function<void(int)>& avance = {},
                              const std::function<void(int)>& alColocar = {});

// The journal of the installation under way, in the user's data folder: only while an
// installation runs, or after one was stopped from outside (the tool killed, the machine
// switched off).
QString RegistroDeInstalacion();
// What the journal of an installation into carpeta may name (a file, or a folder it made
// when esCarpeta): as its own, the program, its sound module and the data folder with
// everything in it, and carpeta and the data folder's folders as made; as the system's, the
// desktop entries in the shortcut folders (CarpetasAccesos), wherever those folders lead.
// Paths absolute and clean.
platform::Alcance EnLaInstalacion(const QString& carpeta, const QString& ruta, bool esCarpeta);
// Puts right an installation stopped from outside, from its journal alone: the old
// version, every file set aside put back (or, after a first installation, nothing of it
// left), or the new one when every copy is seen in its target's place. A file whose old
// version was set aside and is gone is left as it is, and the message says the
// installation is not whole. No other file is touched: neither the school's settings nor
// the pupils' files, nor files that only look like the copies; a journal naming anything
// outside the installation (EnLaInstalacion), or any of the installation's own files
// reached through a link at or below the installation folder, is not acted on at all. Something other than a file where the
// journal goes is not opened, waited on or touched; the message names it. What happened,
// for the user; empty when no installation was interrupted.
QString RecuperarInstalacion();

// The desktop folder and the applications menu folder of the user.
QStringList CarpetasAccesos();
