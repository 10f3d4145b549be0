#include "platform/memoria.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void AjustarMemoria() {
#if defined(__GLIBC__)
  // The largest threshold the C library takes on 64-bit systems.
  constexpr int kLimite = 32 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLimite);
  mallopt(M_TRIM_THRESHOLD, 4 * kLimite);
#endif
}

}  // namespace platform
