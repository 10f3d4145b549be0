#include "platform/memoria.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {
void* reserva = nullptr;
}  // namespace

void AjustarMemoria() {
#if defined(__GLIBC__)
  // The largest threshold the C library takes on 64-bit systems.
  constexpr int kLimite = 32 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLimite);
  mallopt(M_TRIM_THRESHOLD, 4 * kLimite);
#endif
}

void GuardarMemoriaDePantalla(std::size_t bytes) {
  SoltarMemoriaDePantalla();
  if (bytes > 0) reserva = std::malloc(bytes);
}

void SoltarMemoriaDePantalla() {
  std::free(reserva);
  reserva = nullptr;
}

}  // namespace platform
