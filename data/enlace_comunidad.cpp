#include "data/enlace_comunidad.h"

#include "data/enlace_dobles.h"
#include "data/enlace_grados.h"
#include "data/enlace_paginas_grados.h"

using platform::CopyPas;
using platform::EnteroC;
using platform::TrimRightPas;

int UniversidadActual = 0;

void ReiniciarComunidad() {
  UniversidadActual = 0;
}

namespace {

// The text padded with blanks (or cut) to n characters.
QString Ajustado(const QString& s, int n) { return s.leftJustified(n, QLatin1Char(' '), true); }

// The title of the degree at a university: its specific title there, else its name.
QString TituloDe(int carrera, int titulo) {
  if (titulo >= 1 && titulo <= qMin(NumTitulosUniversitarios, kMaxTitulosUniv)) return TitulosUniversitarios[titulo];
  return (*NombresCarreras)[carrera];
}

// A line of the list split into the grid's two columns: its first AnchoCorto - 3
// characters, and a blank followed by its last four.
void AnadirLinea(ListaUniversidad& l, const QString& linea, int carrera) {
  l.nombre.append(linea.left(AnchoCorto - 3));
  l.nota.append(QStringLiteral(" ") + linea.right(4));
  l.carrera.append(carrera);
}

}  // namespace

ListaUniversidad ListaDeUniversidad(int u) {
  ListaUniversidad l;
  if (u < 1 || u > NumUniversidades) return l;
  const int ancho = AnchoCorto - 3;

  // The degrees taught there, in degree order.
  ListaUniversidad grados;
  QVector<int> ramas;
  for (int i = 1; i <= qMin(NumCarreras, kMaxCarreras); ++i) {
    const int n = qMin<int>((*UniversidadesDeCarrera)[i][0], kMaxValoresCarrera);
    for (int j = 1; j <= n; ++j) {
      if ((*UniversidadesDeCarrera)[i][j] != u) continue;
      const QString titulo = Ajustado(TituloDe(i, TitulosDeCarrera[i][j]), ancho);
      AnadirLinea(grados, QStringLiteral("<") + titulo + TextoNotaCorte((*NotasCorteDeCarrera)[i][j]), i);
      ramas.append(RamaDeCarrera[i]);
    }
  }

  if (grados.filas() < kFilasParaAgrupar) {
    l = grados;
  } else {
    // Under the headings of the branches that occur, in branch order; a degree without a
    // branch 1..5 is left out.
    for (int b = 1; b <= kRamas; ++b) {
      bool cabecera = false;
      for (int k = 0; k < grados.filas(); ++k) {
        if (ramas[k] != b) continue;
        if (!cabecera) AnadirLinea(l, QStringLiteral("-   ") + NombresRamas[b].str() + QStringLiteral("     "), 0);
        cabecera = true;
        l.nombre.append(grados.nombre[k]);
        l.nota.append(grados.nota[k]);
        l.carrera.append(grados.carrera[k]);
      }
    }
  }

  // Its double degrees (the double-degree file lists the universities in lugar order).
  if (u > UniversidadesConDobles()) return l;
  bool cabecera = false;
  for (int k = 1; k <= ParesDeUniversidad(u); ++k) {
    const int a = DobleCarreraA[u][k], b = DobleCarreraB[u][k];
    if (!EsCarrera(a) || !EsCarrera(b)) continue;
    if (!cabecera) {
      AnadirLinea(l, QString(), 0);
      AnadirLinea(l, QStringLiteral("-") + QString(16, QLatin1Char(' ')) + txt[242] + QStringLiteral("     "), 0);
      cabecera = true;
    }
    AnadirLinea(l, Ajustado(TituloDe(a, TituloEnUniversidad(a, u)), ancho) + Ajustado(NotaDoble[u][k], 4), 0);
    AnadirLinea(l, QStringLiteral(" + ") + Ajustado(TituloDe(b, TituloEnUniversidad(b, u)), AnchoCorto - 7) +
                       QStringLiteral("    "),
                0);
    AnadirLinea(l, QString(17, QLatin1Char(' ')) + QStringLiteral("-----") + QString(5, QLatin1Char(' ')), 0);
  }
  return l;
}

QStringList EscuelasDeCategoria(int categoria, int lineas, int ultimaCategoria) {
  QStringList r;
  lineas = qBound(0, lineas, kMaxLineas);
  const auto linea = [](int k) -> QString { return (*LineasTrabajo)[k]; };
  int f1 = 0;
  for (int k = 1; k <= lineas && !f1; ++k)
    if (linea(k).startsWith(QStringLiteral("f1"))) f1 = k;
  if (!f1) return r;

  int ultimaRegion = -1;
  for (int k = qMax(1, f1 + ultimaCategoria + 2); k <= lineas - 1; ++k) {
    const QString l = linea(k);
    for (int g = 0; g < 5; ++g) {
      if (EnteroC(CopyPas(l, 35 + 2 * g, 2)) != categoria) continue;
      const std::optional<int> region = EnteroC(CopyPas(l, 1, 2));
      if (region && *region != ultimaRegion) {
        if (*region >= 1 && *region <= qMin(NumComunidades, kMaxLineas))
          r.append(QStringLiteral("- ") + CopyPas((*Comunidades)[*region], 3, AnchoLinea));
        ultimaRegion = *region;
      }
      r.append(CopyPas(QStringLiteral("   ") + TrimRightPas(CopyPas(l, 3, 22)) + QStringLiteral("  -  Tel. ") +
                           CopyPas(l, 25, 9),
                       1, AnchoLinea));
      r.append(CopyPas(QString(5, QLatin1Char(' ')) + linea(k + 1), 1, AnchoLinea));
      r.append(QString());
    }
  }
  return r;
}
