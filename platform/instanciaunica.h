#pragma once
// One running copy of a program per user: a lock file in the user's runtime folder,
// named after the program, held for the life of the process. The system's file lock
// goes with the process, so a copy that crashed never blocks the next start.

#include <QString>
#include <memory>

class QLockFile;

namespace platform {

class InstanciaUnica {
 public:
  explicit InstanciaUnica(const QString& nombre);
  ~InstanciaUnica();
  InstanciaUnica(const InstanciaUnica&) = delete;
  InstanciaUnica& operator=(const InstanciaUnica&) = delete;

  // False when another running process holds the lock.
  bool adquirida() const { return adquirida_; }
  // The lock file's path.
  const QString& ruta() const { return ruta_; }
  static QString rutaDe(const QString& nombre);

 private:
  QString ruta_;
  std::unique_ptr<QLockFile> bloqueo_;
  bool adquirida_ = false;
};

}  // namespace platform
