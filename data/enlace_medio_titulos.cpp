// Families, titles, title pages and questionnaire results of the intermediate level.

#include "data/enlace_medio.h"

#include "platform/texto.h"

using platform::CopyPas;
using platform::TrimRightPas;

namespace {

// Group 1 ends with the last family; group 6 with the families of the later blocks.
constexpr int kGrupoConUltima = 1;
constexpr int kGrupoConBloques = 6;
constexpr int kFamiliasPorGrupo = 3;
constexpr int kAltoFamilias = 169;
constexpr int kAltoFamiliasLargo = 301;

// A section number is usable only when it is at least 1 and within both the loaded section count
// and the bounds of the line tables, so 0 and negative numbers are always rejected.
bool seccionValida(int s) { return s >= 1 && s <= NumSeccionesFP2 && s <= kMaxLineas; }

// Only the plain space counts as blank, so a tab or any other character makes the text non-blank;
// an empty string counts as blank because the loop never runs.
bool enBlanco(const QString& s) {
  for (QChar c : s)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

}  // namespace

// An out-of-range group returns no rows and the default height of 169; the height becomes 301 only
// when group 1 or group 6 appends its extra rows.
FilasDeGrupoGM FamiliasDelGrupoGM(int g) {
  FilasDeGrupoGM r;
  r.alto = kAltoFamilias;
  if (g < 1 || g > NumGruposFamilias || g > kGruposFamiliasGM) return r;
  auto poner = [&](const QString& texto, int s) {
    r.filas << texto;
    r.secciones << s;
  };
  // A family is mapped at the row that shows it, so that a group with fewer than three
  // families of its own still opens the families added after them.
  for (int j = 1; j <= kFamiliasPorGrupo; ++j) {
    // Entries that fail seccionValida, such as 0, are skipped, so fewer than three rows can come
    // from the group itself.
    const int s = FamiliasDeGrupoGM[g][j];
    if (seccionValida(s)) poner((*SeccionesFP2)[s].str(), s);
  }
  if (g == kGrupoConUltima && seccionValida(NumSeccionesFP2)) {
    // The last section is shown from its second column onward, while the group's own families are
    // shown whole.
    poner(CopyPas((*SeccionesFP2)[NumSeccionesFP2], 2, AnchoLinea), NumSeccionesFP2);
    r.alto = kAltoFamiliasLargo;
  }
  if (g == kGrupoConBloques) {
    // The last section is excluded here because it belongs to group 1. For example, with
    // FamiliasPrimerBloqueGM = 20 and NumSeccionesFP2 = 24, sections 21, 22 and 23 are appended.
    for (int s = FamiliasPrimerBloqueGM + 1; s <= NumSeccionesFP2 - 1; ++s)
      if (seccionValida(s)) poner(CopyPas((*SeccionesFP2)[s], 2, AnchoLinea), s);
    r.alto = kAltoFamiliasLargo;
  }
  return r;
}

QStringList TitulosDeFamiliaGM(int s, int* primeraLinea) {
  QStringList r;
  if (primeraLinea) *primeraLinea = 0;
  if (!seccionValida(s)) return r;
  const int desde = LineaSeccionFP2[s] + 1;
  const int hasta = LineaSeccionFP2[s + 1] - 1;
  if (primeraLinea) *primeraLinea = desde;
  for (int l = desde; l <= hasta && l <= NumLineasFp2 && l <= kMaxLineas; ++l) r << (*LineasFp2)[l].str();
  return r;
}

QString NombreTituloGM(int titulo) {
  // Any title outside the loaded lines gives an empty string.
  if (titulo < 1 || titulo > NumLineasFp2 || titulo > kMaxLineas) return QString();
  return TrimRightPas((*LineasFp2)[titulo].str());
}

QVector<bool> RegionesConTituloGM(int titulo) {
  // The vector holds kRegiones + 1 entries, with index 0 included, so callers can index it by
  // region number.
  if (titulo < 1) return QVector<bool>(kRegiones + 1, false);
  return RegionesConTitulo([titulo](const SeccionFP& s, QChar letra) {
    return TituloEnProvincia(letra, *s.gm, s.num, *s.lineas, titulo);
  });
}

QStringList LineasPaginaGM(int titulo, PaginaGM pagina, bool impresion) {
  QStringList r;
  // A title beyond the subjects blocks has empty jobs and subjects pages.
  const bool conBloque = titulo >= 1 && titulo <= kMaxTitulosNivel && titulo <= NumLineasFp2;
  auto bloque = [&](int j) { return conBloque ? (*AsignaturasGM)[titulo][j].str() : QString(); };
  switch (pagina) {
    case PaginaGM::Requisitos: {
      // The key of the title's block: before the second block, the second, the third.
      const bool antes2 = PrimerTituloGM2 == 0 || titulo < PrimerTituloGM2;
      // A first title of 0 means that block is absent. Example: a title before both blocks gets
      // key "13", a title only before the third gets "22", and any other title gets "23".
      const bool antes3 = PrimerTituloGM3 == 0 || titulo < PrimerTituloGM3;
      const QString clave = antes2 && antes3 ? QStringLiteral("13") : antes3 ? QStringLiteral("22") : QStringLiteral("23");
      for (int i = 1; i <= NumLineasInforma && i <= kMaxLineasLom; ++i) {
        const QString l = LineasInforma[i].str();
        // Copying from column 3 drops the two-character key, so the width is two less than a full
        // line.
        if (l.startsWith(clave)) r << CopyPas(l, 3, AnchoLinea - 2);
      }
      break;
    }
    case PaginaGM::Puestos:
      // Without a block the page still has five lines, all of them empty.
      for (int j = 1; j <= 5; ++j) r << bloque(j);
      break;
    case PaginaGM::Asignaturas: {
      for (int j = 6; j <= 25; ++j) {
        // On screen only, an empty line separates entry 6 from entry 7 when entry 7 has text. When
        // there is no block, entry 7 is blank and nothing is inserted.
        if (j == 7 && !impresion && !enBlanco(bloque(7))) r << QString();
        r << bloque(j);
      }
      if (impresion)
        for (int k = 0; k < 11 && !r.isEmpty() && enBlanco(r.last()); ++k) r.removeLast();
      break;
    }
  }
  return r;
}

// All first-digit matches come first, then all second-digit matches, so an item whose two digits
// are both in areas appears twice. Each row keeps columns 3..72 of the item, trimmed on the right,
// together with its item number k.
QVector<FilaItemGM> ItemsDeAreasGM(const QVector<int>& areas) {
  QVector<FilaItemGM> r;
  const int n = qMin(NumPreguntasGM, kMaxItemsGM);
  for (int k = 1; k <= n; ++k)
    if (areas.contains(PrimerDigitoGM[k])) r.push_back({TrimRightPas(CopyPas((*LineasCuesgm)[k].str(), 3, 70)), k});
  for (int k = 1; k <= n; ++k)
    if (SegundoDigitoGM[k] != 0 && areas.contains(SegundoDigitoGM[k]))
      r.push_back({TrimRightPas(CopyPas((*LineasCuesgm)[k].str(), 3, 70)), k});
  return r;
}

// Columns 5..7 of each intermediate title record hold item numbers. Titles are returned in the
// order in which the given items first reach them, with no repeats, and items below 1 are ignored.
QVector<int> TitulosDeItemsGM(const QVector<int>& items) {
  QVector<int> r;
  const int n = qMin(NumLineasFp2, kMaxTitulosNivel);
  for (int item : items) {
    if (item < 1) continue;
    for (int k = 1; k <= n; ++k)
      for (int c = 5; c <= 7; ++c)
        if (DatosFPM[k][c] == item && !r.contains(k)) r << k;
  }
  return r;
}

// Only ASCII a..z is changed, so accented letters and 'ñ' keep their case.
QString MayusculasAZ(const QString& s) {
  QString r = s;
  for (QChar& c : r)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  return r;
}
