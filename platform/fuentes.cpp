#include "platform/fuentes.h"

#include <QFont>
#include <QStringList>

#if defined(SENDARA_CON_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

const QString CaraSerif = QStringLiteral("Times New Roman");
const QString CaraMonoespaciada = QStringLiteral("Courier New");
const QString CaraSans = QStringLiteral("Arial");
const QString CaraVentanas = QStringLiteral("Verdana");
// Without the face itself, fontconfig picks a calligraphic italic; a plain rounded face
// keeps the help texts readable.
const QString CaraManuscrita = QStringLiteral("Comic Sans MS");

void InstalarCaras() {
  const auto sustitutos = [](const QString& cara, std::initializer_list<const char*> caras) {
    QStringList lista;
    for (const char* c : caras) lista << QString::fromLatin1(c);
    QFont::insertSubstitutions(cara, lista);
  };
  sustitutos(CaraSerif, {"Liberation Serif", "DejaVu Serif"});
  sustitutos(CaraMonoespaciada, {"Liberation Mono", "DejaVu Sans Mono"});
  sustitutos(CaraSans, {"Liberation Sans", "DejaVu Sans"});
  sustitutos(CaraVentanas, {"DejaVu Sans"});
  sustitutos(CaraManuscrita, {"Comic Neue", "DejaVu Sans"});
}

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
