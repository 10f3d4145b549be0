#pragma once
// One running copy of a program per user: a lock file in the user's runtime folder,
// named after the program, held for the life of the process. The system's file lock
// goes with the process, so a copy that crashed never blocks the next start. Holding it
// needs no write: a lock file that exists, or that can be made empty, is enough, so a
// full disk or a file-size limit never passes for another copy running. Where the file
// can be neither opened nor made, the lock says so and why (sinBloqueo, textoFallo).
//
// The copy that holds the lock may answer later copies: each call runs the handler it
// gave (bring its window to the front), through a Unix-domain socket beside the lock that
// only the same user can reach. The socket is the system's own, watched by the event
// loop, so the program loads no network library for it.

#include <QString>
#include <functional>
#include <memory>

class QObject;

namespace platform {

class InstanciaUnica {
 public:
  explicit InstanciaUnica(const QString& nombre);
  ~InstanciaUnica();
  InstanciaUnica(const InstanciaUnica&) = delete;
  InstanciaUnica& operator=(const InstanciaUnica&) = delete;

  // False when another running process holds the lock, or when it could not be made.
  bool adquirida() const { return adquirida_; }
  // Not held because the lock file could be neither opened nor made (textoFallo says
  // why); false when it is held, here or by another copy.
  bool sinBloqueo() const { return errorBloqueo_ != 0; }
  // Why the lock could not be made, for the user: the folder that cannot be written and
  // the cause, in Spanish. Empty unless sinBloqueo.
  QString textoFallo() const;
  // The lock file's path.
  const QString& ruta() const { return ruta_; }
  static QString rutaDe(const QString& nombre);
  // The socket's path: the lock's with ".llamadas" in place of ".lock".
  const QString& rutaLlamadas() const { return rutaLlamadas_; }

  // The copy holding the lock: from now on every call of a later copy runs `alLlamar`
  // in this copy's event loop. False when the lock is not held or the socket could not
  // be opened (later copies then find nobody to call).
  bool atenderLlamadas(std::function<void()> alLlamar);
  // A later copy: asks the copy holding the lock to run its handler. False when nobody
  // answered within `esperaMs` milliseconds.
  bool llamarALaPrimera(int esperaMs = 2000) const;

 private:
  void cerrarLlamadas();

  QString ruta_;
  QString rutaLlamadas_;
  int bloqueo_ = -1;          // the lock file, held with the system's file lock
  bool escribible_ = false;   // opened for writing: the holder's details are written in it
  int errorBloqueo_ = 0;      // errno of the open or lock that failed
  // The listening socket's watch; the connections being answered are its children.
  std::unique_ptr<QObject> llamadas_;
  int escucha_ = -1;
  std::function<void()> alLlamar_;
  bool adquirida_ = false;
};

}  // namespace platform
