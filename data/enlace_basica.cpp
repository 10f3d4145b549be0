// The basic-level vocational tables, the page texts of its titles and its places listings.

#include "data/enlace_basica.h"

using platform::CopyPas;
using platform::EnteroC;

int NumLineasFpba = 0;
// Entry 0 holds the number of families. Entries 1..n hold the line number of each family's heading
// in LineasFpba.
Tabla<int, 0, kFamilias> CabecerasFpba;
Tabla<Texto<60>, 1, kGruposBasica> NombresGruposBasica;
// Each group lists up to three family numbers, with 0 marking an unused slot.
Tabla<Tabla<int, 1, 3>, 1, kGruposBasica> FamiliasGrupoBasica;

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

void CalcularCabecerasFpba() {
  // The table is emptied first so that a reload with fewer families keeps none of the old
  // headings.
  CabecerasFpba.vaciar();
  int n = 0;
  for (int i = 1; i <= NumLineasFpba && i <= kMaxLineas; ++i) {
    if (!(*LineasFpba)[i].str().startsWith(QLatin1Char('-'))) continue;
    if (n == kFamilias) break;  // a family beyond the 26th has no number
    CabecerasFpba[++n] = i;
  }
  CabecerasFpba[0] = n;
}

void CalcularGruposBasica() {
  NombresGruposBasica.vaciar();
  FamiliasGrupoBasica.vaciar();
  for (int g = 1; g <= kGruposBasica; ++g) {
    // familias is read whole; a missing line leaves its group empty.
    const QString s = (*FamiliasFP)[kLineaGruposBasica - 1 + g];
    for (int k = 1; k <= 3; ++k) {
      // A group line holds three 2-character family fields at characters 1, 3 and 5, then its name
      // from character 7. For example, "0312  " gives families 3 and 12 and then 0. A value
      // outside 1..kFamilias also becomes 0.
      const int v = EnteroC(CopyPas(s, 2 * k - 1, 2).trimmed()).value_or(0);
      FamiliasGrupoBasica[g][k] = v >= 1 && v <= kFamilias ? v : 0;
    }
    NombresGruposBasica[g] = CopyPas(s, 7, 60).trimmed();
  }
}

// Blanks the 45th character of every line from the first row starting with '8' to the row just
// before the first row starting with 'D'. Without a 'D' row, the range runs to NumLugares2. When a
// 'D' row comes before any '8' row, nothing is blanked.
void BlanquearZonasLu2Basica() {
  int desde = 0, hasta = NumLugares2;
  for (int r = 1; r <= NumLugares2 && r <= kMaxLineas; ++r) {
    const QChar c = CaracterEn((*LineasLu2Basica)[r], 0);
    if (desde == 0 && c == QLatin1Char('8')) desde = r;
    if (c == QLatin1Char('D')) {
      hasta = r - 1;
      break;
    }
  }
  if (desde == 0) return;
  for (int r = desde; r <= hasta && r <= kMaxLineas; ++r) {
    QString s = (*LineasLu2Basica)[r];
    // Lines shorter than 45 characters are left as they are.
    if (s.size() >= 45) {
      s[44] = QLatin1Char(' ');
      (*LineasLu2Basica)[r] = s;
    }
  }
}

void LeerTablasBasica(const QString& rutaDatos, const QString& carpetaIdioma) {
  LeerLugaresBasica(rutaDatos + QStringLiteral("datlugbasphp"));
  // The headings are computed only after the titles file has set NumLineasFpba. The lu2 lines are
  // blanked only after they have been read.
  LeerFicheroLineas(rutaDatos + carpetaIdioma + QStringLiteral("fpba"), *LineasFpba, NumLineasFpba, AnchoTitulos);
  LeerAsignaturas(rutaDatos + carpetaIdioma + QStringLiteral("asignaba"), *AsignaturasBasica, NumLineasFpba);
  CalcularGruposBasica();
  CalcularCabecerasFpba();
  LeerFicheroLineas(rutaDatos + QStringLiteral("lu2"), *LineasLu2Basica, NumLugares2, AnchoLinea);
  BlanquearZonasLu2Basica();
}

void CargarTablasBasica() { LeerTablasBasica(RutaDatos, CarpetaIdioma); }

// Reloads only the titles file and its headings. The subjects, groups and places are left as they
// are.
void CargarFpba() {
  int n = 0;
  LeerFicheroLineas(RutaDatos + CarpetaIdioma + QStringLiteral("fpba"), *LineasFpba, n, AnchoTitulos);
  NumLineasFpba = n;
  CalcularCabecerasFpba();
}

// ---------------------------------------------------------------------------
// Families, titles and pages
// ---------------------------------------------------------------------------

QString NombreFamiliaBasica(int familia) {
  if (familia < 1 || familia > CabecerasFpba[0]) return {};
  // The heading text is taken from its 2nd character, which skips the '-', with trailing blanks
  // removed.
  return QuitarBlancosFinales(CopyPas((*LineasFpba)[CabecerasFpba[familia]], 2, AnchoTitulos));
}

QVector<int> TitulosDeFamiliaBasica(int familia) {
  QVector<int> t;
  if (familia < 1 || familia > CabecerasFpba[0]) return t;
  const int fin = familia < CabecerasFpba[0] ? CabecerasFpba[familia + 1] : qMin(NumLineasFpba, kMaxLineas) + 1;
  for (int i = CabecerasFpba[familia] + 1; i < fin; ++i) t << i;
  return t;
}

bool EsTituloBasica(int titulo) {
  return titulo >= 1 && titulo <= NumLineasFpba && titulo <= kMaxLineas &&
         !(*LineasFpba)[titulo].str().startsWith(QLatin1Char('-'));
}

QString NombreTituloBasica(int titulo) {
  return EsTituloBasica(titulo) ? QuitarBlancosFinales((*LineasFpba)[titulo]) : QString();
}

QStringList EntradasTituloBasica(int titulo, int desde, int hasta) {
  QStringList e;
  if (!AsignaturasBasica->dentro(titulo)) return e;
  // The entry range is clamped to 1..kEntradasBloque. A title outside AsignaturasBasica gives an
  // empty list.
  for (int k = qMax(desde, 1); k <= hasta && k <= kEntradasBloque; ++k) e << (*AsignaturasBasica)[titulo][k].str();
  return e;
}

QStringList TextosPaginaBasica(const QString& codigo) {
  QStringList t;
  for (int i = 1; i <= NumLineasInforma; ++i) {
    const QString s = LineasInforma[i];
    // Keeps the lines whose first two characters equal `codigo`, from their 3rd character on. For
    // example, code "B3" and the line "B3Texto" give "Texto".
    if (s.left(2) == codigo) t << CopyPas(s, 3, AnchoLinea);
  }
  return t;
}

// ---------------------------------------------------------------------------
// Places
// ---------------------------------------------------------------------------

SeccionFP SeccionBasica(QChar seccion) {
  SeccionFP s = SeccionDeLugares(seccion);
  // Section '2' uses the basic-level copy of lu2, the one BlanquearZonasLu2Basica has blanked.
  if (seccion == QLatin1Char('2')) s.lineas = &*LineasLu2Basica;
  return s;
}

QVector<int> FilasProvinciaBasica(const SeccionFP& s, QChar letra) {
  const QChar ciudad = QLatin1Char('A'), provincia = QLatin1Char('5');
  // Only lu4 and the letters 'A' and '5' take this path; every other case uses FilasDeProvincia. A
  // row flagged in FilaCiudadLu4 or starting with 'A' belongs to the city. Rows that start with
  // '5' and are not city rows belong to the province, so a flagged row starting with '5' goes only
  // to 'A'.
  if (!s.valida() || s.lineas != &*LineasLu4 || (letra != ciudad && letra != provincia)) return FilasDeProvincia(s, letra);
  QVector<int> filas;
  for (int r = 1; r <= s.num && r <= kMaxFilasLugares; ++r) {
    const QChar l = CaracterEn((*s.lineas)[r], 0);
    const bool deCiudad = FilaCiudadLu4[r] || l == ciudad;
    if (letra == ciudad ? deCiudad : l == provincia && !deCiudad) filas << r;
  }
  return filas;
}

QVector<int> TitulosBasicaDeFila(const SeccionFP& s, int fila) {
  QVector<int> t;
  if (!s.valida() || !s.basica || fila < 1 || fila > kMaxFilasLugares) return t;
  const auto& f = (*s.basica)[fila];
  // The count in f[0] is clamped to 0..kMaxTitulosLugar. Entries that are not basic-level titles
  // are dropped.
  const int n = qBound(0, f[0], kMaxTitulosLugar);
  for (int k = 1; k <= n; ++k)
    if (EsTituloBasica(f[k])) t << f[k];
  return t;
}

bool TituloEnProvinciaBasica(const SeccionFP& s, QChar letra, int titulo) {
  for (int r : FilasDeProvincia(s, letra))
    if (TitulosBasicaDeFila(s, r).contains(titulo)) return true;
  return false;
}

QVector<bool> RegionesConTituloBasica(int titulo) {
  // A number that is not a title gives all kRegiones + 1 entries false without scanning any
  // places.
  if (!EsTituloBasica(titulo)) return QVector<bool>(kRegiones + 1, false);
  return RegionesConTitulo([titulo](const SeccionFP& s, QChar letra) { return TituloEnProvinciaBasica(s, letra, titulo); });
}

namespace {

// Appends to a listing while it has room; past its end the listing is marked incomplete.
void poner(Listado& l, int limite, const QString& texto, const QString& col2 = QString(), int titulo = 0) {
  // A line that does not fit is dropped, and the listing is marked incomplete.
  if (l.lineas.size() >= limite) {
    l.completo = false;
    return;
  }
  l.lineas.push_back({texto, col2, titulo});
}

const QString kLineaEnBlanco = QString(60, QLatin1Char(' '));

}  // namespace

Listado ListarLugaresRegionBasica(int region, int titulo, int limite) {
  Listado res;
  const ProvinciasDeRegion p = ProvinciasDe(region);
  if (p.primerCodigo == 0 || !EsTituloBasica(titulo)) return res;
  // The section comes from the first character of the region's first province code. Each
  // province's letter is the second character of its own code.
  const SeccionFP s = SeccionBasica(CaracterEn(CodigosFP[p.primerCodigo], 0));
  if (!s.valida()) return res;
  const int n = static_cast<int>(p.nombres.size());
  for (int k = 1; k <= n; ++k) {
    const int indice = p.primerCodigo + k - 1;
    if (!CodigosFP.dentro(indice)) break;
    const QChar letra = CaracterEn(CodigosFP[indice], 1);
    const auto antes = res.lineas.size();
    // A province heading is written only when the region has more than one province. The name,
    // kept by Texto<35>, is padded to 35 characters and followed by 23 blanks, 60 characters in
    // all.
    if (n > 1) poner(res, limite, QStringLiteral("- ") + Texto<35>(p.nombres.at(k - 1)).str().leftJustified(35) + QString(23, QLatin1Char(' ')));
    const auto cabecera = res.lineas.size();
    for (int r : FilasProvinciaBasica(s, letra))
      for (int t : TitulosBasicaDeFila(s, r)) {
        if (t != titulo) continue;
        // Once the listing is full, the remaining matching places are only counted in
        // lugaresFuera.
        if (res.lineas.size() >= limite)
          ++res.lugaresFuera;
        else
          poner(res, limite, CopyPas((*s.lineas)[r], 2, 44), CopyPas((*s.lineas)[r], 46, 9));
      }
    if (res.lineas.size() == cabecera) {
      res.lineas.resize(antes);  // no place in this province: its heading goes too
      continue;
    }
    poner(res, limite, kLineaEnBlanco);
  }
  CerrarListadoCortado(res, limite);
  return res;
}

bool EsCorteLargoBasica(QChar seccion, QChar letra) {
  static const QStringList largos = {QStringLiteral("1J"), QStringLiteral("2G"), QStringLiteral("3G"),
                                     QStringLiteral("3E"), QStringLiteral("41"), QStringLiteral("45"),
                                     QStringLiteral("4A")};
  return largos.contains(QString(seccion) + letra);
}

LocalidadesBasica LocalidadesBasicaDe(const SeccionFP& s, QChar letra, bool corteLargo) {
  LocalidadesBasica l;
  // These are the section and letter pairs from EsCorteLargoBasica, whose locality names take 35
  // characters instead of 17.
  const int largo = corteLargo ? 35 : 17;
  for (int r : FilasProvinciaBasica(s, letra)) {
    if (TitulosBasicaDeFila(s, r).isEmpty()) continue;
    l.filas << r;
    const QString nombre = CopyPas((*s.lineas)[r], 2, largo);
    // Consecutive rows with the same name share one locality, recorded at its first row. For
    // example, rows 4, 5 and 6 named X, X and Y give localities X (row 4) and Y (row 6), and
    // `filas` keeps all three rows.
    if (!l.localidades.isEmpty() && l.localidades.last().nombre == nombre) continue;
    l.localidades.push_back({nombre, r});
  }
  // A province with no places still gets one empty locality at row 0, so the list is never empty.
  if (l.localidades.isEmpty()) l.localidades.push_back({QString(), 0});
  return l;
}

Listado ListarLugaresBasica(const LocalidadesBasica& l, const SeccionFP& s, int localidad, int limite) {
  Listado res;
  if (!s.valida()) return res;
  const int primera =
      localidad >= 1 && localidad <= l.localidades.size() ? l.localidades.at(localidad - 1).fila : 0;
  for (int r : l.filas) {
    // After the first place has been left out, every later place is counted as out too, even one
    // that would fit.
    if (res.lugaresFuera > 0 || res.lineas.size() >= limite) {
      ++res.lugaresFuera;
      continue;
    }
    const QString& linea = (*s.lineas)[r];
    const auto cabecera = res.lineas.size();
    poner(res, limite, QStringLiteral("-") + CopyPas(linea, 2, 44), CopyPas(linea, 46, 9));
    for (int t : TitulosBasicaDeFila(s, r)) poner(res, limite, (*LineasFpba)[t], QString(), t);
    // A place that fills the listing up to the limit is also removed, since its blank line would
    // not fit.
    if (res.lineas.size() >= limite) {
      res.lineas.resize(cabecera);  // the bound cut this place: it is left out whole
      ++res.lugaresFuera;
      continue;
    }
    // lineaElegida becomes the index of the heading of the chosen locality's first row.
    if (r == primera) res.lineaElegida = static_cast<int>(cabecera);
    poner(res, limite, kLineaEnBlanco);
  }
  CerrarListadoCortado(res, limite);
  return res;
}

// ---------------------------------------------------------------------------

void ReiniciarBasica() {
  // The lines in LineasFpba stay in memory. Only their count and the derived tables are reset.
  NumLineasFpba = 0;
  CabecerasFpba.vaciar();
  NombresGruposBasica.vaciar();
  FamiliasGrupoBasica.vaciar();
}
