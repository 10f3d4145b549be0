// The district map: kgeography's map of the 41 comarques of Catalonia, fitted into the
// picture with one scale for both axes.

#include <QDir>
#include <cmath>

#include "kgm.h"
#include "mapas.h"

namespace {

// District numbers as the district list numbers them: the official comarca codes in
// alphabetical order, with Barcelonès and Terra Alta swapped so that Barcelonès is 37.
const std::map<QString, int>& NumerosComarcas() {
  static const std::map<QString, int> m = {
      {QStringLiteral("Alt Camp"), 1},           {QStringLiteral("Alt Empordà"), 2},
      {QStringLiteral("Alt Penedès"), 3},        {QStringLiteral("Alt Urgell"), 4},
      {QStringLiteral("Alta Ribagorça"), 5},     {QStringLiteral("Anoia"), 6},
      {QStringLiteral("Bages"), 7},              {QStringLiteral("Baix Camp"), 8},
      {QStringLiteral("Baix Ebre"), 9},          {QStringLiteral("Baix Empordà"), 10},
      {QStringLiteral("Baix Llobregat"), 11},    {QStringLiteral("Baix Penedès"), 12},
      {QStringLiteral("Terra Alta"), 13},        {QStringLiteral("Berguedà"), 14},
      {QStringLiteral("Cerdanya"), 15},          {QStringLiteral("Conca de Barberà"), 16},
      {QStringLiteral("Garraf"), 17},            {QStringLiteral("Garrigues"), 18},
      {QStringLiteral("Garrotxa"), 19},          {QStringLiteral("Gironès"), 20},
      {QStringLiteral("Maresme"), 21},           {QStringLiteral("Montsià"), 22},
      {QStringLiteral("Noguera"), 23},           {QStringLiteral("Osona"), 24},
      {QStringLiteral("Pallars Jussà"), 25},     {QStringLiteral("Pallars Sobirà"), 26},
      {QStringLiteral("Pla d'Urgell"), 27},      {QStringLiteral("Pla de l'Estany"), 28},
      {QStringLiteral("Priorat"), 29},           {QStringLiteral("Ribera d'Ebre"), 30},
      {QStringLiteral("Ripollès"), 31},          {QStringLiteral("Segarra"), 32},
      {QStringLiteral("Segrià"), 33},            {QStringLiteral("Selva"), 34},
      {QStringLiteral("Solsonès"), 35},          {QStringLiteral("Tarragonès"), 36},
      {QStringLiteral("Barcelonès"), 37},        {QStringLiteral("Urgell"), 38},
      {QStringLiteral("Vall d'Aran"), 39},       {QStringLiteral("Vallès Occidental"), 40},
      {QStringLiteral("Vallès Oriental"), 41},
  };
  return m;
}

}  // namespace

bool MapaCataluna(const QString& carpetaKgeography, MapaFuente& mapa, QStringList& informe, QString& error) {
  MapaKgm kgm;
  // The district map is read from catalonia_comarques.kgm in the given kgeography folder.
  if (!LeerKgm(QDir(carpetaKgeography).filePath(QStringLiteral("catalonia_comarques.kgm")), kgm, error))
    return false;
  Indice fuente;
  if (!IndiceDesdeKgm(kgm, NumerosComarcas(), {QStringLiteral("Frontier")}, fuente, error)) return false;
  RellenarFronteras(fuente, 3);

  // Bounding box of the source pixels that carry a district number above 0.
  int minx = 1 << 30, miny = 1 << 30, maxx = -1, maxy = -1;
  for (int y = 0; y < fuente.alto; ++y)
    for (int x = 0; x < fuente.ancho; ++x)
      if (fuente.at(x, y) > 0) {
        minx = std::min(minx, x), maxx = std::max(maxx, x);
        miny = std::min(miny, y), maxy = std::max(maxy, y);
      }
  const double margen = 4;
  // One scale for both axes, the smaller of the two that fit the box inside a 4-pixel margin. For
  // a 100 x 50 box and a 208 x 108 picture, s = min(200 / 100, 100 / 50) = 2.
  const double s = std::min((kAnchoMapas - 2 * margen) / (maxx - minx + 1), (kAltoMapaCM - 2 * margen) / (maxy - miny + 1));
  Ajuste a;
  a.sx = a.sy = s;
  // The offsets place the box centre, (minx + maxx + 1) / 2 in source pixels, at the picture
  // centre.
  a.ox = kAnchoMapas / 2.0 - s * (minx + maxx + 1) / 2.0;
  a.oy = kAltoMapaCM / 2.0 - s * (miny + maxy + 1) / 2.0;
  // Scale to three decimals and offsets to one.
  informe << QStringLiteral("mapac: scale %1, offset (%2, %3)").arg(s, 0, 'f', 3).arg(a.ox, 0, 'f', 1).arg(a.oy, 0, 'f', 1);
  Indice im = Remuestrear(fuente, kAnchoMapas, kAltoMapaCM, a);
  // Slivers left by the resampling join their neighbours; real exclaves stay.
  LimpiarPiezas(im, 6, false);

  // All 41 districts must still have at least one piece after resampling and cleaning; otherwise
  // no map is produced and error names the first missing district.
  const auto piezas = Piezas(im);
  for (int k = 1; k <= 41; ++k)
    if (!piezas.count(k)) {
      error = QStringLiteral("district %1 vanished when resampled").arg(k);
      return false;
    }
  QStringList varias;
  // Only entries whose list holds more than one value are reported, written as "w:a+b".
  for (const auto& [w, l] : TamanosPiezas(im))
    if (l.size() > 1) {
      QStringList t;
      for (int n : l) t << QString::number(n);
      varias << QStringLiteral("%1:%2").arg(w).arg(t.join(QLatin1Char('+')));
    }
  if (!varias.isEmpty()) informe << QStringLiteral("mapac districts in several pieces: ") + varias.join(QLatin1Char(' '));

  mapa.indice = im;
  const std::vector<QColor> paleta = {
      QColor(255, 214, 140), QColor(170, 216, 158), QColor(150, 200, 236), QColor(244, 170, 178),
      QColor(206, 186, 236), QColor(252, 236, 160), QColor(140, 208, 196), QColor(250, 190, 140),
  };
  // The eight colours are handed to ColorearGrafo together with the resampled index, and its
  // result becomes the map's fill.
  mapa.relleno = ColorearGrafo(im, paleta);
  return true;
}
