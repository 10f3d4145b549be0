#include "platform/fuentes.h"

#if defined(SENDARA_CON_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

LecturaDeFuentes::LecturaDeFuentes() {
#if defined(SENDARA_CON_FONTCONFIG)
  // The library is thread-safe: should Qt ask for the configuration before the thread
  // ends, one of the two readings is kept and the other dropped.
  hilo_ = std::thread([] { FcInit(); });
#endif
}

LecturaDeFuentes::~LecturaDeFuentes() {
  if (hilo_.joinable()) hilo_.join();
}

}  // namespace platform
