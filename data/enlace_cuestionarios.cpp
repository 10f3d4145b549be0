// The questionnaire tables of the itineraries window.

#include "data/enlace_cuestionarios.h"

int NumPreguntas = 0;
int NumLineasItinerar = 0;
Tabla<Texto<35>, 1, kRotulosItinerario> RotulosItinerario;
Tabla<Texto<80>, 1, kMaxTextosResultado> TextosResultado;
int NumPreguntasGM = 0;
Tabla<Byte, 1, kMaxItemsGM> PrimerDigitoGM, SegundoDigitoGM;
Byte ModoCuestionarioGM = 0;
Byte DesdeAsistenteBachillerato = 0;
Tabla<Texto<35>, 1, kLineasAyuda> LineasAyuda;
int LineaAyudaActual = 0;
int NumLineasTitulos = 0;

namespace {
struct Nombres {
  Nombres() {
    RotulosItinerario.nombrar("RotulosItinerario");
    TextosResultado.nombrar("TextosResultado");
    PrimerDigitoGM.nombrar("PrimerDigitoGM");
    SegundoDigitoGM.nombrar("SegundoDigitoGM");
    LineasAyuda.nombrar("LineasAyuda");
  }
} nombres;

// The digit in column `columna` (1-based) of the line; 0 when it is not a digit.
Byte digito(const QString& linea, int columna) {
  if (linea.size() < columna) return 0;
  const QChar c = linea.at(columna - 1);
  return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? static_cast<Byte>(c.unicode() - '0') : 0;
}
}  // namespace

void PrepararCuesgm(int cuenta) {
  cuenta = qBound(0, cuenta, kMaxLineas);
  for (int i = 1; i <= kCabeceraGM; ++i) (*CabeceraCuesgm)[i] = i <= cuenta ? (*LineasCuesgm)[i].str() : QString();
  NumPreguntasGM = qBound(0, cuenta - kCabeceraGM, kMaxItemsGM);
  for (int i = 1; i <= cuenta - kCabeceraGM; ++i) (*LineasCuesgm)[i] = (*LineasCuesgm)[i + kCabeceraGM].str();
  for (int i = qMax(cuenta - kCabeceraGM, 0) + 1; i <= cuenta; ++i) (*LineasCuesgm)[i].vaciar();
  for (int i = 1; i <= kMaxItemsGM; ++i) {
    const QString linea = i <= NumPreguntasGM ? (*LineasCuesgm)[i].str() : QString();
    PrimerDigitoGM[i] = digito(linea, 1);
    SegundoDigitoGM[i] = digito(linea, 2);
  }
}

void PrepararTextosItinerar(int cuenta) {
  cuenta = qBound(0, cuenta, kMaxLineas);
  for (int k = 1; k <= kRotulosItinerario; ++k) RotulosItinerario[k] = (*NombresItinerarios)[20 + k].str();
  for (int j = 1; j <= kMaxTextosResultado; ++j)
    TextosResultado[j] = 29 + j <= cuenta ? (*NombresItinerarios)[29 + j].str() : QString();
}

void CargarFicherosItinerarios() {
  const QString L = RutaDatos + CarpetaIdioma;
  ModoCuestionarioGM = 0;
  LeerFicheroLineas(L + QStringLiteral("cuestion"), *LineasCuestion, NumPreguntas, kAnchoCuestion);
  int lineasGM = 0;
  LeerLineas75(L + QStringLiteral("cuesgm"), *LineasCuesgm, lineasGM, 75);
  LeerFicheroLineas(L + QStringLiteral("itinerar"), *NombresItinerarios, NumLineasItinerar, kAnchoItinerar);
  PrepararCuesgm(lineasGM);
  PrepararTextosItinerar(NumLineasItinerar);
}

void ReiniciarCuestionarios() {
  NumPreguntas = NumLineasItinerar = NumPreguntasGM = 0;
  RotulosItinerario.vaciar();
  TextosResultado.vaciar();
  PrimerDigitoGM.vaciar();
  SegundoDigitoGM.vaciar();
  ModoCuestionarioGM = DesdeAsistenteBachillerato = 0;
  LineasAyuda.vaciar();
  LineaAyudaActual = 0;
  NumLineasTitulos = 0;
}
