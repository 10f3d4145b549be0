#include "data/enlace_superior.h"

#include "platform/canvas.h"

using platform::EnteroC;

Tabla<Byte, 1, kRegiones> RegionesMarcadas;
int FaseEstrellas = 0, FaseEstrellas2 = 0, PasoColorEstrellas = 0;

namespace {

// The yellow of the marks (the navy and maroon ones are the shared colours).
constexpr TColor ColorMarcaAmarilla = 0x0000FFFF;

// The CodigosFP index of a region's first province; 0 when its line names none.
int primerCodigoDe(int region) {
  if (region < 1 || region > NumComunidades) return 0;
  const int c = EnteroC(platform::CopyPas((*Comunidades)[region], 1, 2)).value_or(0);
  return CodigosFP.dentro(c) ? c : 0;
}

}  // namespace

bool TituloEnProvincia(QChar letra, const TlugaresDatos& tabla, int numLineas, const tipoarray& lineas, int titulo) {
  for (int r = 1; r <= numLineas && r <= kMaxFilasLugares; ++r) {
    const QString& l = lineas[r];
    if (l.isEmpty() || l.at(0) != letra) continue;
    const auto& fila = tabla[r];
    const int n = qBound(0, fila[0], kMaxTitulosLugar);
    for (int k = 1; k <= n; ++k)
      if (fila[k] == titulo) return true;
  }
  return false;
}

int MarcarRegionesDelTituloGS(int titulo) {
  int marcadas = 0;
  for (int r = 1; r <= kRegiones; ++r) {
    RegionesMarcadas[r] = 0;
    const int desde = primerCodigoDe(r);
    if (desde == 0) continue;
    int hasta = desde;
    if (r < kRegiones) {
      const int siguiente = primerCodigoDe(r + 1);
      hasta = siguiente > desde ? siguiente - 1 : desde;
    }
    for (int c = desde; c <= hasta && CodigosFP.dentro(c); ++c) {
      const QString codigo = CodigosFP[c];
      const SeccionFP s = SeccionDeLugares(CaracterEn(codigo, 0));
      if (!s.valida()) continue;
      if (TituloEnProvincia(CaracterEn(codigo, 1), *s.gs, s.num, *s.lineas, titulo)) {
        RegionesMarcadas[r] = 1;
        ++marcadas;
        break;
      }
    }
  }
  return marcadas;
}

void PasoMarcasRegiones(platform::Canvas& lienzo) {
  FaseEstrellas = FaseEstrellas % 3 + 1;
  FaseEstrellas2 = FaseEstrellas2 % 3 + 1;
  for (int r = 1; r <= kRegiones; ++r) {
    if (!RegionesMarcadas[r]) continue;
    lienzo.ellipse(PuntosRegionX[r] - FaseEstrellas, PuntosRegionY[r] - FaseEstrellas2, PuntosRegionX[r] + FaseEstrellas,
                   PuntosRegionY[r] + FaseEstrellas2);
  }
  lienzo.setPenColor(ColorBlanco);
  PasoColorEstrellas = PasoColorEstrellas % 3 + 1;
  lienzo.setBrushColor(PasoColorEstrellas == 1 ? ColorMarcaAmarilla : PasoColorEstrellas == 2 ? ColorMarino : ColorGranate);
}

void ReiniciarMarcasRegiones() {
  RegionesMarcadas.vaciar();
  FaseEstrellas = FaseEstrellas2 = PasoColorEstrellas = 0;
}
