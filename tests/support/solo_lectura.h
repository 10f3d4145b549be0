#pragma once
// A folder that not even root can write, for the life of a child process: the child
// gets a mount namespace of its own in which the folder is mounted again read-only.
// Only system calls, so it may run between a fork and an exec. False where the system
// does not let the process make the namespace (the test is then skipped).

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

inline bool SoloLecturaEnEsteProceso(const char* carpeta) {
  return ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount(carpeta, carpeta, nullptr, MS_BIND, nullptr) == 0 &&
         ::mount(nullptr, carpeta, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// For a test that bars writing with plain permissions, in its child: true once ruta (an
// existing file or folder under carpeta) cannot be written by this process. Any user but
// root is barred by the permissions already; root gets carpeta mounted read-only. False
// where neither holds: root, on a system that makes no mount namespace.
inline bool SinEscrituraEnEsteProceso(const char* carpeta, const char* ruta) {
  if (::access(ruta, W_OK) != 0) return true;
  return SoloLecturaEnEsteProceso(carpeta) && ::access(ruta, W_OK) != 0;
}
