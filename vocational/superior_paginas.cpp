// The window-free builders of the higher-level window: family rows of a group, titles of
// a family, and the pages of a title, shared by the screen and the dossier.

#include "vocational/superior.h"

#include "platform/texto.h"

using platform::TrimRightPas;

namespace {

// The groups whose list ends with extra sections: the first gets the last section, the
// sixth the sections between the last ordinary one and the last.
constexpr int kGrupoConUltima = 1;
constexpr int kGrupoConArtes = 6;

// Rows of the row map a group's own families take.
constexpr int kFamiliasPorGrupo = 3;

bool EnBlanco(const QString& s) {
  for (QChar c : s)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

bool SeccionValida(int f) { return f >= 1 && f <= NumSeccionesFP && f <= kMaxLineas; }

// Lines 1..n of LineasTrabajo beyond the work table are never written.
void PonerLinea(int i, const QString& s) {
  if (i >= 1 && i <= kMaxLineas) (*LineasTrabajo)[i] = s;
}

}  // namespace

FilasDeGrupoGS FamiliasDelGrupoGS(int g) {
  FilasDeGrupoGS r;
  if (g < 1 || g > NumGruposFamilias || g > kMaxGruposFamilias) return r;
  // Each family goes into the row map at the row that shows it, so that an extra section
  // after a group of fewer than three families still opens.
  int fila = 0;
  for (int j = 1; j <= kFamiliasPorGrupo; ++j) {
    const int f = FamiliasDeGrupo[g][j];
    if (!SeccionValida(f)) continue;
    r.filas << (*SeccionesFP)[f].str();
    IndiceFilas[++fila] = f;
  }
  for (int j = fila + 1; j <= kFamiliasPorGrupo; ++j) IndiceFilas[j] = 0;
  auto extra = [&](int s) {
    r.filas << (*SeccionesFP)[s].str().mid(1, AnchoLinea);
    IndiceFilas[++fila] = s;
  };
  if (g == kGrupoConUltima && SeccionValida(NumSeccionesFP)) {
    extra(NumSeccionesFP);
    r.alto = 301;
  }
  if (g == kGrupoConArtes) {
    for (int s = SeccionesAntesLOMCE + 1; s <= NumSeccionesFP - 1; ++s)
      if (SeccionValida(s)) extra(s);
    r.alto = 301;
  }
  return r;
}

int TitulosDeFamiliaGS(int f) {
  if (!SeccionValida(f)) return 0;
  const int desde = LineaSeccionFP[f] + 1;
  const int hasta = f == NumSeccionesFP ? NumTitulosFP : LineaSeccionFP[f + 1] - 1;
  int k = 0;
  for (int l = desde; l <= hasta && l <= kMaxLineas; ++l) PonerLinea(++k, (*TitulosFP)[l].str());
  return k;
}

int TituloDeFilaGS(int fila, int filaFamilia) {
  if (fila < 0 || filaFamilia < 1 || filaFamilia > kMaxFilasLista) return 0;
  const int f = IndiceFilas[filaFamilia];
  if (!SeccionValida(f)) return 0;
  return fila + 1 + LineaSeccionFP[f];
}

QString NombreTituloGS(int t) {
  if (t < 1 || t > NumTitulosFP || t > kMaxLineas) return QString();
  return TrimRightPas((*TitulosFP)[t].str());
}

int LineasPaginaTituloGS(int titulo, const tipoarray& fuente, int modo) {
  // A title beyond the records (200) has an empty record and no subjects block.
  const bool conRegistro = titulo >= 1 && titulo <= kMaxTitulosNivel;
  int n = 0;
  switch (modo) {
    case PaginaRequisitosGS: {
      FilaSegundoBloque = 1001;
      if (conRegistro)
        for (int c = 5; c <= 17; ++c) {
          const int v = DatosFPS[titulo][c];
          // A line number outside the requirement lines names nothing.
          if (v >= 1 && v <= kMaxLineas) PonerLinea(++n, fuente[v].str());
        }
      if (titulo < PrimerTituloLOMCE) {
        PonerLinea(++n, QString());
        PonerLinea(++n, QStringLiteral("      **  ") + txt[438] + QStringLiteral(" LOMCE **"));
        for (int i = 1; i <= NumLineasInforma && i <= kMaxLineasLom; ++i) {
          const QString l = LineasInforma[i].str();
          if (l.startsWith(QStringLiteral("18"))) PonerLinea(++n, QLatin1Char(' ') + l.mid(2, AnchoLinea - 2));
        }
      }
      break;
    }
    case PaginaAsignaturasGS: {
      FilaSegundoBloque = 100;
      PonerLinea(1, QStringLiteral("     ") + txt[271]);
      int i = 1;
      for (int j = 1; j <= 25; ++j) {
        // The jobs end with the fifth one: an empty line parts them from the modules.
        if (j == 6 && !EnBlanco((*LineasTrabajo)[6].str())) PonerLinea(++i, QString());
        PonerLinea(++i, conRegistro ? (*AsignaturasFP)[titulo][j].str() : QString());
      }
      n = i;
      while (n >= 15 && EnBlanco((*LineasTrabajo)[n].str())) --n;
      break;
    }
    case PaginaFijaGS:
      FilaSegundoBloque = 1001;
      for (int k = 0; k < 5; ++k) PonerLinea(++n, txt[711 + k]);
      break;
    default:
      break;
  }
  return n;
}

void CopiarLineasImpresion(int n) {
  for (int i = 1; i <= n && i <= kMaxLineas; ++i)
    if (!AnadirLineaImpresion(*BufferImpresion, LineasImpresion, (*LineasTrabajo)[i].str())) break;
}

int FamiliaEstadisticaDeTitulo(int titulo) {
  const int f = titulo >= 1 && titulo <= kMaxTitulosNivel ? DatosFPS[titulo][24] : 0;
  return f == 0 ? 5 : f;
}
