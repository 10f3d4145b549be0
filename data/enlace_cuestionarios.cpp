// The questionnaire tables of the itineraries window.

#include "data/enlace_cuestionarios.h"

int NumPreguntas = 0;
int NumLineasItinerar = 0;
Tabla<Texto<35>, 1, kRotulosItinerario> RotulosItinerario;
Tabla<Texto<80>, 1, kMaxTextosResultado> TextosResultado;
Byte DesdeAsistenteBachillerato = 0;
Tabla<Texto<35>, 1, kLineasAyuda> LineasAyuda;
int LineaAyudaActual = 0;
int NumLineasTitulos = 0;

namespace {
struct NombresCuestionarios {
  NombresCuestionarios() {
    RotulosItinerario.nombrar("RotulosItinerario");
    TextosResultado.nombrar("TextosResultado");
    LineasAyuda.nombrar("LineasAyuda");
  }
} nombresCuestionarios;

}  // namespace

void PrepararTextosItinerar(int cuenta) {
  cuenta = qBound(0, cuenta, kMaxLineas);
  for (int k = 1; k <= kRotulosItinerario; ++k) RotulosItinerario[k] = (*NombresItinerarios)[20 + k].str();
  for (int j = 1; j <= kMaxTextosResultado; ++j)
    TextosResultado[j] = 29 + j <= cuenta ? (*NombresItinerarios)[29 + j].str() : QString();
}

void CargarFicherosItinerarios() {
  const QString L = RutaDatos + CarpetaIdioma;
  // Cleared before reading, so a reload never carries the intermediate-level questionnaire mode
  // forward.
  ModoCuestionarioGM = 0;
  LeerFicheroLineas(L + QStringLiteral("cuestion"), *LineasCuestion, NumPreguntas, kAnchoCuestion);
  LeerFicheroLineas(L + QStringLiteral("itinerar"), *NombresItinerarios, NumLineasItinerar, kAnchoItinerar);
  // The derived tables are rebuilt from the count the reader left, and that count is clamped
  // there.
  PrepararTextosItinerar(NumLineasItinerar);
}

void ReiniciarCuestionarios() {
  NumPreguntas = NumLineasItinerar = 0;
  RotulosItinerario.vaciar();
  TextosResultado.vaciar();
  ModoCuestionarioGM = DesdeAsistenteBachillerato = 0;
  LineasAyuda.vaciar();
  LineaAyudaActual = 0;
  NumLineasTitulos = 0;
}
