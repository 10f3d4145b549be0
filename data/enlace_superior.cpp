#include "data/enlace_superior.h"


using platform::EnteroC;

namespace {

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
    RegionesMarcadas[r].marcada = 0;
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
        RegionesMarcadas[r].marcada = 1;
        ++marcadas;
        break;
      }
    }
  }
  return marcadas;
}
