/*
 * Maps family codes 1..26 to icon indexes through a fixed table, and keeps the last valid lookup
 * in IconoActual for any other code.
 */
#include "data/enlace_iconos.h"

#include "data/limites.h"

int IconoActual = 0;

namespace {
constexpr int kIconos[kFamilias] = {31, 2, 1, 32, 9, 3, 28, 33, 34, 0, 18, 37, 36,
                                    19, 7, 12, 35, 38, 39, 21, 16, 40, 14, 41, 8, 42};
}  // namespace

int IconoFamilia(int codigo) {
  if (codigo >= 1 && codigo <= kFamilias) IconoActual = kIconos[codigo - 1];
  return IconoActual;
}
