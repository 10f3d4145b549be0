/*
 * Builds, without any window, the lists that a region click on the degrees maps shows.
 * UniversidadesDeRegion scans the university tables, or the double-degree ones, for a region and
 * returns names and numbers side by side. The row map FilaAUniversidad is read through
 * UniversidadDeFila and emptied by ReiniciarMapaGrados. LeerArtesPlasticas parses the plastic-arts
 * lines once into categories and schools. EscuelasDeRegion and EscuelasParaImprimir only format
 * that parsed result, looking each speciality code up in its categories.
 */
#include "data/enlace_mapa_grados.h"

#include "data/enlace_numeros.h"
#include "data/mapa_areas.h"

using platform::CopyPas;
using platform::EnteroC;
using platform::TrimRightPas;

QVector<int> FilaAUniversidad;

namespace {

// Lines of the school list kept from an arts file, and the specialities a school can name.
constexpr int kMaxLineasEscuelas = 150;
constexpr int kMaxEspecialidad = 17;

QString linea(const tipoarray& lineas, int n, int i) { return i >= 1 && i <= n ? lineas[i].str() : QString(); }

}  // namespace

// Entry 0 and any row at or past the map's size give 0, the same answer as a row that lists no
// university.
int UniversidadDeFila(int fila) { return fila >= 1 && fila < FilaAUniversidad.size() ? FilaAUniversidad[fila] : 0; }

UniversidadesRegion UniversidadesDeRegion(int region, bool dobles) {
  UniversidadesRegion r;
  if (region < 1 || region > kRegiones) return r;
  if (dobles) {
    for (int u = 1; u <= qBound(0, NumDobles, kMaxUniversidadesDobles); ++u)
      if (RegionDobles[u] == region) {
        r.nombres << TrimRightPas(UniversidadesDobles[u]);
        r.universidades << u;
      }
  } else {
    for (int u = 1; u <= qBound(0, NumUniversidades, RegionUniversidad.hasta); ++u)
      if (RegionUniversidad[u] == region) {
        r.nombres << TrimRightPas((*NombresUniversidades)[u]);
        r.universidades << u;
      }
  }
  return r;
}

ArtesPlasticas LeerArtesPlasticas(const tipoarray& lineas, int n) {
  ArtesPlasticas a;
  n = qBound(0, n, lineas.hasta);
  int f1 = 0;
  for (int i = 1; i <= n && !f1; ++i)
    if (lineas[i].str().startsWith(QLatin1String("f1"))) f1 = i;
  if (!f1) return a;
  a.conMarca = true;
  const int s = f1 + 1;
  for (int k = 0; k <= kMaxEspecialidad; ++k) a.categorias << CopyPas(linea(lineas, n, s + k), 3, AnchoLinea);
  // The school list runs from the "f2" line to the line before the file's last one.
  const int desde = s + kMaxEspecialidad, hasta = qMin(n - 1, desde + kMaxLineasEscuelas - 1);
  for (int i = desde; i <= hasta; ++i) {
    const QString l = lineas[i].str();
    const std::optional<int> region = EnteroC(l.left(2));
    if (!region || l.left(2).trimmed().isEmpty()) continue;
    EscuelaArtes e;
    e.region = *region;
    e.nombre = TrimRightPas(CopyPas(l, 3, 22));
    e.telefono = CopyPas(l, 25, 9);
    // Five two-character codes sit at columns 35, 37, 39, 41 and 43. Blank ones and codes outside
    // 0..17 are dropped, so a school can have fewer than five.
    for (int k = 0; k < 5; ++k) {
      const QString par = CopyPas(l, 35 + 2 * k, 2);
      const std::optional<int> c = par.trimmed().isEmpty() ? std::nullopt : EnteroC(par);
      if (c && *c >= 0 && *c <= kMaxEspecialidad) e.especialidades << *c;
    }
    e.direccion = i < hasta ? lineas[i + 1].str() : QString();
    a.escuelas << e;
  }
  return a;
}

namespace {

void anadirEspecialidades(QStringList& r, const ArtesPlasticas& a, const EscuelaArtes& e) {
  for (int c : e.especialidades) r << a.categorias.value(c);
  r << QStringLiteral("     ") + e.direccion;
}

QString nombreYTelefono(const EscuelaArtes& e) { return e.nombre + QStringLiteral("  -  Tel. ") + e.telefono; }

}  // namespace

QStringList EscuelasDeRegion(const ArtesPlasticas& artes, int region) {
  QStringList r;
  for (const EscuelaArtes& e : artes.escuelas) {
    if (e.region != region) continue;
    r << QStringLiteral("-  ") + nombreYTelefono(e);
    anadirEspecialidades(r, artes, e);
    r << QString();
  }
  return r;
}

QStringList EscuelasParaImprimir(const ArtesPlasticas& artes) {
  QStringList r;
  int anterior = -1;
  for (const EscuelaArtes& e : artes.escuelas) {
    // A heading is written whenever the region differs from the previous school's, and anterior
    // starts at -1 for the first school. Schools of one region that are not adjacent therefore get
    // a heading each time.
    if (e.region != anterior) r << QStringLiteral("- ") + NombreArea(TipoMapa::Regiones, e.region);
    anterior = e.region;
    r << QStringLiteral("  ") + nombreYTelefono(e);
    anadirEspecialidades(r, artes, e);
  }
  return r;
}

void ReiniciarMapaGrados() { FilaAUniversidad.clear(); }
