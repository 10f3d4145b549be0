#pragma once
// What the fuzz targets share: a copy of the shipped data folder in a temporary folder,
// silent services, and a table of readers of which the first input byte picks one.
//
// A reader's input is the rest of the bytes, written over its file in the copy; the file
// is put back after the run, and every shared table goes back to its start-up value
// before it, so a run depends on its input alone.

#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

struct Lector {
  const char* nombre;
  const char* fichero;  // relative to the data folder; the input replaces it
  void (*leer)(const QString& ruta);  // ruta = the replaced file in the copy
};

// Data folder of the copy, with its trailing slash; the language folder is "cas/".
QString Datos();

// Runs the reader the first byte picks. Always 0 (libFuzzer's "keep going").
int Ejecutar(const Lector* lectores, int n, const std::uint8_t* data, std::size_t size);

// With "--semillas DIR" on the command line: writes one seed per reader (its selector
// byte, then its shipped file) into DIR and ends the process.
void SemillasSiSePiden(int* argc, char*** argv, const Lector* lectores, int n);

}  // namespace fuzz

// The table and the two entry points of a target.
#define SENDARA_FUZZ_TARGET(tabla)                                                              \
  extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {                                \
    fuzz::SemillasSiSePiden(argc, argv, tabla, int(std::size(tabla)));                          \
    return 0;                                                                                   \
  }                                                                                             \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {          \
    return fuzz::Ejecutar(tabla, int(std::size(tabla)), data, size);                            \
  }
