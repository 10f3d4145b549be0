#include "platform/memoria.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <cstdint>

namespace platform {

void AjustarMemoria() {
#if defined(__GLIBC__)
  // The largest threshold the C library takes on 64-bit systems.
  constexpr int kLimite = 32 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLimite);
  mallopt(M_TRIM_THRESHOLD, 4 * kLimite);
#endif
}

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
constexpr std::size_t kPaginaGrande = std::size_t{2} << 20;
constexpr std::size_t kMinimo = std::size_t{1} << 20;

struct Mapa {
  void* inicio;
  std::size_t largo;
};

void Desmapear(void* info) {
  auto* m = static_cast<Mapa*>(info);
  munmap(m->inicio, m->largo);
  delete m;
}

// `bytes` of memory, rounded up to whole large pages and starting on one, marked for large
// pages; nullptr when the system gives no such mapping.
Mapa* MapearEnPaginasGrandes(std::size_t bytes) {
  const std::size_t largo = (bytes + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
  // Mapped one large page longer, then cut to start on a large page.
  const std::size_t pedido = largo + kPaginaGrande;
  void* p = mmap(nullptr, pedido, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  const auto base = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t alineado = (base + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
  if (alineado > base) munmap(p, alineado - base);
  const std::uintptr_t fin = alineado + largo;
  if (base + pedido > fin) munmap(reinterpret_cast<void*>(fin), base + pedido - fin);
  void* inicio = reinterpret_cast<void*>(alineado);
  if (madvise(inicio, largo, MADV_HUGEPAGE) != 0) {
    munmap(inicio, largo);
    return nullptr;
  }
  return new Mapa{inicio, largo};
}
#endif

}  // namespace

QImage ImagenNueva(const QSize& tam, QImage::Format formato) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (!tam.isEmpty() && QImage::toPixelFormat(formato).bitsPerPixel() == 32) {
    const qsizetype porFila = qsizetype(tam.width()) * 4;
    const auto bytes = static_cast<std::size_t>(porFila) * static_cast<std::size_t>(tam.height());
    if (bytes >= kMinimo) {
      if (Mapa* m = MapearEnPaginasGrandes(bytes)) {
        QImage imagen(static_cast<uchar*>(m->inicio), tam.width(), tam.height(), porFila, formato, Desmapear, m);
        if (!imagen.isNull()) return imagen;
        Desmapear(m);
      }
    }
  }
#endif
  return QImage(tam, formato);
}

}  // namespace platform
