// The list of emitters, in emission order. A new output family adds its row here.

#include "tools/datagen/emisores.h"
#include "tools/datagen/emisores_fp.h"
#include "tools/datagen/emisores_grados.h"
#include "tools/datagen/emisores_otros.h"
#include "tools/datagen/emisores_cuestionarios.h"

namespace datagen {

namespace {
const Registro kEmisores[] = {
    {"textos", emitirTextos},
    {"informa_l y materias_l", emitirLineasLom},
    {"raiz", emitirRaiz},
    {"familias y titulos de FP", emitirTitulosFP},
    {"lugares de FP", emitirLugares},
    {"certificados de profesionalidad", emitirCertificados},
    {"grados y universidades", emitirGrados},
    {"profesiones", emitirProfesiones},
    {"cuestionarios", emitirCuestionarios},
    {"otros estudios, artes y documentos", emitirOtros},
};
}  // namespace

std::span<const Registro> Emisores() { return kEmisores; }

}  // namespace datagen
