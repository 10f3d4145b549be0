// The intermediate-level tables, the district and zone codes of the places, and the
// window-free places searches of the vocational windows.

#include "data/enlace_medio.h"

#include "data/enlace_basica.h"

#include "platform/texto.h"

using platform::CopyPas;
using platform::EnteroC;

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

int NumLineasFp2 = 0, NumSeccionesFP2 = 0;
// The table has one slot beyond kMaxLineas so the end mark after the last section always fits.
Tabla<int, 1, kMaxLineas + 1> LineaSeccionFP2;
int FamiliasPrimerBloqueGM = 0, PrimerTituloGM2 = 0, PrimerTituloGM3 = 0;
// This is a reference, so heading lines written through CabeceraCuesgm land in PreguntasGM itself.
Bloque<tipoarray2>& CabeceraCuesgm = PreguntasGM;
int NumPreguntasGM = 0;
Tabla<Byte, 1, kMaxItemsGM> PrimerDigitoGM, SegundoDigitoGM;
Byte ModoCuestionarioGM = 0;

Tabla<Texto<2>, 1, kMaxFilasLugares> CodigoComarcaLugar, CodigoZonaLugar;
Tabla<Byte, 1, kMaxFilasLugares> FilaCiudadLu4;

int ComarcaSeleccionada = 0, ZonaSeleccionada = 0, PrimerCodigoRegion = 0, NumProvincias = 0;
Tabla<Texto<35>, 1, kMaxProvinciasRegion> ProvinciasRegion;
QString ProvinciaUnica;
Byte MapaComarcasActivo = 0, MapaZonasActivo = 0, LugaresDeProvincia = 0, SeleccionImpresion = 0;
Tabla<int, 1, 19> RegionesImprimir;
Tabla<Byte, 1, 19> RegionMarcada;
int NumRegionesImprimir = 0;
QChar SeccionLugares, LetraProvinciaElegida, SeccionElegida;
int LugarElegido = 0;
Byte TodoFP = 0, TodoFPCambiado = 0, CorteLargo = 0, RejaDeTitulos = 0;
QString NombreLugarImpresion;
Tabla<int, 1, kMaxLineasListado> FilaACarrera;

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

namespace {

// The digit of a column, 0 when the column holds no digit.
Byte digito(const QString& linea, int columna) {
  if (linea.size() < columna) return 0;
  const QChar c = linea.at(columna - 1);
  // QChar::isDigit also accepts digits of other scripts. The check below 128 keeps only '0'..'9',
  // whose value is the offset from '0'.
  return c.isDigit() && c.unicode() < 128 ? static_cast<Byte>(c.unicode() - '0') : 0;
}

// First line 1..n of the table whose character `posicion` is c; 0 when none.
template <class T>
int primeraConCaracter(const T& tabla, int n, int posicion, QChar c) {
  for (int i = 1; i <= n; ++i) {
    const QString& s = tabla[i];
    // posicion counts from 1, and lines shorter than it never match.
    if (s.size() >= posicion && s.at(posicion - 1) == c) return i;
  }
  return 0;
}

}  // namespace

void LeerTablasTitulosGM(const QString& carpetaIdioma) {
  const QString L = carpetaIdioma;

  // Questionnaire lines: the eleven heading lines apart, the questions moved up.
  int cuenta = 0;
  LeerLineas75(L + QStringLiteral("cuesgm"), *LineasCuesgm, cuenta, 75);
  for (int i = 1; i <= kCabeceraGM; ++i) (*CabeceraCuesgm)[i] = (*LineasCuesgm)[i];
  // The count is clamped to 0..kMaxItemsGM, so a file with no more lines than headings gives no
  // questions.
  NumPreguntasGM = qBound(0, cuenta - kCabeceraGM, kMaxItemsGM);
  for (int i = 1; i <= cuenta - kCabeceraGM; ++i) (*LineasCuesgm)[i] = (*LineasCuesgm)[i + kCabeceraGM];
  for (int i = qMax(1, cuenta - kCabeceraGM + 1); i <= cuenta; ++i) (*LineasCuesgm)[i] = QString();
  for (int i = 1; i <= NumPreguntasGM; ++i) {
    PrimerDigitoGM[i] = digito((*LineasCuesgm)[i], 1);
    SegundoDigitoGM[i] = digito((*LineasCuesgm)[i], 2);
  }

  // Titles and their family headings.
  // A missing fp2 is told once: its sections are not read again.
  const bool sinFalloAntes = !ErrorArranque;
  LeerFicheroLineas(L + QStringLiteral("fp2"), *LineasFp2, NumLineasFp2, AnchoTitulos);
  Tabla<int, 1, kMaxLineas> numeros;
  // If ErrorArranque turns on during this call's fp2 read, the file was missing, so its sections
  // are skipped. An error already set before the call still lets the sections be read.
  if (!(sinFalloAntes && ErrorArranque))
    LeerFicheroSecciones(L + QStringLiteral("fp2"), *SeccionesFP2, NumSeccionesFP2, numeros, AnchoTitulos);
  for (int j = 1; j <= NumSeccionesFP2; ++j) LineaSeccionFP2[j] = numeros[j];
  // The end mark lets the last section's titles end at NumLineasFp2, just as every other section
  // ends before the next section's line.
  LineaSeccionFP2[NumSeccionesFP2 + 1] = NumLineasFp2 + 1;
  if (const int k = primeraConCaracter(*SeccionesFP2, NumSeccionesFP2, 1, QLatin1Char('|')); k > 0)
    FamiliasPrimerBloqueGM = k - 1;
  if (const int t = primeraConCaracter(*LineasFp2, NumLineasFp2, 2, QLatin1Char('|')); t > 0) PrimerTituloGM2 = t;
  if (const int t = primeraConCaracter(*LineasFp2, NumLineasFp2, 2, QLatin1Char('!')); t > 0) PrimerTituloGM3 = t;

  LeerAsignaturas(L + QStringLiteral("asignagm"), *AsignaturasGM, NumLineasFp2);
}

void LeerTablasLugaresGM(const QString& rutaDatos) {
  LeerLugaresGM(rutaDatos + QStringLiteral("datluggmphp"));
  LeerDatosFPM(rutaDatos + QStringLiteral("datfpmphp"));
}

void CargarTablasMedio() {
  ModoCuestionarioGM = 0;
  LeerTablasTitulosGM(RutaDatos + CarpetaIdioma);
  LeerTablasLugaresGM(RutaDatos);
}

Tabla<Texto<60>, 1, kGruposFamiliasGM> GruposFamiliasGM;
Tabla<Tabla<int, 1, 3>, 1, kGruposFamiliasGM> FamiliasDeGrupoGM;

void CargarGruposFamiliasGM() {
  constexpr int kPrimeraLinea = 30, kGrupos = 9;
  for (int k = 1; k <= kGrupos; ++k) {
    const QString s = (*FamiliasFP)[kPrimeraLinea + k - 1];
    GruposFamiliasGM[k] = platform::TrimPas(s.mid(6));
    for (int c = 1; c <= 3; ++c) FamiliasDeGrupoGM[k][c] = EnteroC(CopyPas(s, 2 * c - 1, 2)).value_or(0);
  }
  NumGruposFamilias = kGrupos;
}

// ---------------------------------------------------------------------------
// Districts and zones
// ---------------------------------------------------------------------------

namespace {

// Takes the code (character 1 + character 45) of the rows desde..hasta and blanks their
// character 45; the other rows of 1..n get an empty code.
void marcarFilas(tipoarray& lineas, int n, Tabla<Texto<2>, 1, kMaxFilasLugares>& codigos, int desde, int hasta) {
  for (int r = 1; r <= n && r <= kMaxFilasLugares; ++r) {
    // desde 0 clears every code of rows 1..n. Rows outside desde..hasta also lose any code left
    // from an earlier marking.
    if (desde == 0 || r < desde || r > hasta) {
      codigos[r] = QString();
      continue;
    }
    QString s = lineas[r];
    if (s.isEmpty()) {
      codigos[r] = QString();
      continue;
    }
    // A line shorter than 45 characters gets a blank second code character, and its line is left
    // unchanged.
    const QChar letra = s.size() >= 45 ? s.at(44) : QLatin1Char(' ');
    codigos[r] = QString(s.at(0)) + letra;
    if (s.size() >= 45) {
      s[44] = QLatin1Char(' ');
      lineas[r] = s;
    }
  }
}

void cambiarLetra(tipoarray& lineas, int n, QChar de, QChar a) {
  for (int r = 1; r <= n; ++r) {
    QString s = lineas[r];
    if (!s.isEmpty() && s.at(0) == de) {
      s[0] = a;
      lineas[r] = s;
    }
  }
}

}  // namespace

void MarcarComarcasYZonas() {
  // Districts: from the first row of province "5" (after "A" became "5") to the end. The
  // rows of the city ("A") are remembered (a second marking finds none and keeps them).
  bool ciudad = false;
  for (int r = 1; r <= NumLugares4 && r <= kMaxFilasLugares; ++r) ciudad = ciudad || CaracterEn((*LineasLu4)[r], 0) == QLatin1Char('A');
  if (ciudad)
    for (int r = 1; r <= NumLugares4 && r <= kMaxFilasLugares; ++r)
      FilaCiudadLu4[r] = CaracterEn((*LineasLu4)[r], 0) == QLatin1Char('A') ? 1 : 0;
  // After this, the city rows count as province "5", so the first of them can open the district
  // block.
  cambiarLetra(*LineasLu4, NumLugares4, QLatin1Char('A'), QLatin1Char('5'));
  const int primera4 = primeraConCaracter(*LineasLu4, NumLugares4, 1, QLatin1Char('5'));
  marcarFilas(*LineasLu4, NumLugares4, CodigoComarcaLugar, primera4, NumLugares4);

  // Zones: from the first row of province "8" (after "H" became "8") to the row before
  // the first row of province "D"; without a "D" row the zone block has no end, and no
  // row gets a zone code.
  cambiarLetra(*LineasLu2, NumLugares2, QLatin1Char('H'), QLatin1Char('8'));
  const int primera2 = primeraConCaracter(*LineasLu2, NumLugares2, 1, QLatin1Char('8'));
  const int primeraD = primeraConCaracter(*LineasLu2, NumLugares2, 1, QLatin1Char('D'));
  // When there is no "8" row, primera2 is 0, which also passes desde 0 and leaves every zone code
  // empty.
  marcarFilas(*LineasLu2, NumLugares2, CodigoZonaLugar, primeraD > 0 ? primera2 : 0, primeraD - 1);
}

void CargarComarcasFP() {
  LeerComarcas(RutaDatos + QStringLiteral("comarcas"), NumComarcas, 20);
  LeerComarcasM(RutaDatos + QStringLiteral("comarcasm"), NumComarcasM, 25);
  MarcarComarcasYZonas();
}

// ---------------------------------------------------------------------------
// Regions and provinces
// ---------------------------------------------------------------------------

SeccionFP SeccionDeLugares(QChar seccion) {
  switch (seccion.unicode()) {
    case '1':
      return {&*LineasLu1, NumLugares1, &LugaresGM1, &LugaresGS1, &LugaresBasica1};
    case '2':
      return {&*LineasLu2, NumLugares2, &LugaresGM2, &LugaresGS2, &LugaresBasica2};
    case '3':
      return {&*LineasLu3, NumLugares3, &LugaresGM3, &LugaresGS3, &LugaresBasica3};
    case '4':
      return {&*LineasLu4, NumLugares4, &LugaresGM4, &LugaresGS4, &LugaresBasica4};
    default:
      return {};
  }
}

QString NombreRegion(int region) {
  if (region < 1 || region > 19 || region > NumComunidades) return {};
  return QuitarBlancosFinales(CopyPas((*Comunidades)[region], 3, AnchoLinea));
}

ProvinciasDeRegion ProvinciasDe(int region) {
  ProvinciasDeRegion p;
  if (region < 1 || region > 19 || region > NumComunidades) return p;
  const QString linea = (*Comunidades)[region];
  p.primerCodigo = EnteroC(linea.left(2)).value_or(0);
  // A first code outside CodigosFP becomes 0, which ListarLugaresRegion treats as a region with
  // nothing to list.
  if (!CodigosFP.dentro(p.primerCodigo)) p.primerCodigo = 0;
  for (int i = 20; i <= NumComunidades; ++i) {
    const QString s = (*Comunidades)[i];
    if (EnteroC(s.left(2)).value_or(0) != region) continue;
    if (p.nombres.size() >= kMaxProvinciasRegion) break;
    p.nombres << CopyPas(s, 3, AnchoLinea);
  }
  if (p.nombres.isEmpty()) p.nombres << CopyPas(linea, 3, AnchoLinea);
  return p;
}

QVector<bool> RegionesConTitulo(const std::function<bool(const SeccionFP&, QChar)>& enProvincia) {
  QVector<bool> marcadas(kRegiones + 1, false);
  auto primerCodigo = [](int region) {
    if (region < 1 || region > NumComunidades) return 0;
    const int c = EnteroC((*Comunidades)[region].str().left(2)).value_or(0);
    return CodigosFP.dentro(c) ? c : 0;
  };
  for (int r = 1; r <= kRegiones; ++r) {
    const int desde = primerCodigo(r);
    if (desde == 0) continue;
    // Example: if region 3 starts at code 10 and region 4 at code 14, codes 10..13 are checked. If
    // region 4 started at code 10 or earlier, only code 10 would be checked.
    const int siguiente = r < kRegiones ? primerCodigo(r + 1) : 0;
    const int hasta = siguiente > desde ? siguiente - 1 : desde;
    // The loop stops at the first province for which enProvincia holds.
    for (int c = desde; c <= hasta && CodigosFP.dentro(c) && !marcadas[r]; ++c) {
      const QString codigo = CodigosFP[c];
      const SeccionFP s = SeccionDeLugares(CaracterEn(codigo, 0));
      // A code whose first character names no section is skipped.
      if (s.valida()) marcadas[r] = enProvincia(s, CaracterEn(codigo, 1));
    }
  }
  return marcadas;
}

QChar CaracterEn(const QString& s, int i) { return i >= 0 && i < s.size() ? s.at(i) : QChar(); }

bool EsCorteLargo(QChar seccion, QChar letra) {
  static const QStringList largos = {QStringLiteral("1J"), QStringLiteral("2H"), QStringLiteral("2G"),
                                     QStringLiteral("3G"), QStringLiteral("3E"), QStringLiteral("41"),
                                     QStringLiteral("45"), QStringLiteral("4A")};
  // The section character and the province letter are joined, and the pair is looked up among the
  // eight listed pairs.
  return largos.contains(QString(seccion) + letra);
}

// ---------------------------------------------------------------------------
// Rows and localities
// ---------------------------------------------------------------------------

namespace {

// Titles of a places row that name a line of their title table; a number outside it
// (a damaged places file) is skipped.
QVector<int> titulosDe(const TlugaresDatos& tabla, int fila, int maxTitulo) {
  QVector<int> t;
  const auto& f = tabla[fila];
  // f[0] is the count of titles that follow in f[1..], clamped to 0..kMaxTitulosLugar.
  const int n = qBound(0, f[0], kMaxTitulosLugar);
  for (int k = 1; k <= n; ++k)
    if (f[k] >= 1 && f[k] <= maxTitulo && f[k] <= kMaxLineas) t << f[k];
  return t;
}

// The level's places table of a section and the titles it can name.
const TlugaresDatos& tablaNivel(const SeccionFP& s, NivelFP nivel) { return nivel == NivelFP::Superior ? *s.gs : *s.gm; }
int maxTituloNivel(NivelFP nivel) { return nivel == NivelFP::Superior ? NumTitulosFP : NumLineasFp2; }
QString textoTitulo(NivelFP nivel, int t) {
  return CopyPas(nivel == NivelFP::Superior ? (*TitulosFP)[t] : (*LineasFp2)[t], 1, AnchoTitulos);
}

}  // namespace

QVector<int> FilasDeProvincia(const SeccionFP& s, QChar letra) {
  QVector<int> filas;
  if (!s.valida()) return filas;
  // Rows past kMaxFilasLugares are never considered, whatever s.num says, and empty lines never
  // match.
  for (int r = 1; r <= s.num && r <= kMaxFilasLugares; ++r) {
    const QString& l = (*s.lineas)[r];
    if (!l.isEmpty() && l.at(0) == letra) filas << r;
  }
  return filas;
}

namespace {

QVector<int> filasConCodigo(const Tabla<Texto<2>, 1, kMaxFilasLugares>& codigos, int n, const QString& codigo) {
  QVector<int> filas;
  // An empty code names no district or zone (it would match every unmarked row).
  if (codigo.trimmed().isEmpty()) return filas;
  for (int r = 1; r <= n && r <= kMaxFilasLugares; ++r)
    if (codigos[r].str() == codigo) filas << r;
  return filas;
}

}  // namespace

QVector<int> FilasDeComarca(int comarca) {
  if (!CodigosComarcas.dentro(comarca)) return {};
  return filasConCodigo(CodigoComarcaLugar, NumLugares4, CodigosComarcas[comarca]);
}

QVector<int> FilasDeZona(int zona) {
  if (!ComarcasPorGrupo.dentro(zona)) return {};
  // A zone is found through its first ComarcasPorGrupo entry, whose CodigosComarcasM code is
  // matched against CodigoZonaLugar.
  const int entrada = ComarcasPorGrupo[zona][1];
  if (!CodigosComarcasM.dentro(entrada)) return {};
  return filasConCodigo(CodigoZonaLugar, NumLugares2, CodigosComarcasM[entrada]);
}

QVector<Localidad> LocalidadesDe(const SeccionFP& s, const QVector<int>& filas, bool todo, bool corteLargo,
                                 NivelFP nivel) {
  QVector<Localidad> lista;
  if (!s.valida()) return lista;
  // The name is characters 2 onward of the place line, 17 or 35 of them.
  const int largo = corteLargo ? 35 : 17;
  for (int r : filas) {
    if (!todo && titulosDe(tablaNivel(s, nivel), r, maxTituloNivel(nivel)).isEmpty()) continue;
    const QString nombre = CopyPas((*s.lineas)[r], 2, largo);
    // Only adjacent equal names merge: names X, X, Y, X give X (at its first row), Y, X.
    if (!lista.isEmpty() && lista.last().nombre == nombre) continue;
    lista.push_back({nombre, r});
  }
  return lista;
}

// ---------------------------------------------------------------------------
// Listings
// ---------------------------------------------------------------------------

namespace {

class Salida {
 public:
  Salida(Listado& l, int limite) : l_(l), limite_(limite) {}
  // The output is full at limite lines. After that, each poner call drops its line and marks the
  // listing incomplete.
  bool lleno() const { return l_.lineas.size() >= limite_; }
  void poner(const QString& texto, const QString& col2 = QString(), int titulo = 0) {
    if (lleno()) {
      l_.completo = false;
      return;
    }
    l_.lineas.push_back({texto, col2, titulo});
  }
  int tam() const { return static_cast<int>(l_.lineas.size()); }
  void recortar(int n) { l_.lineas.resize(n); }

 private:
  Listado& l_;
  int limite_;
};

}  // namespace

void CerrarListadoCortado(Listado& l, int limite) {
  // A listing that left no place out is not touched, even when poner dropped lines and cleared
  // completo.
  if (l.lugaresFuera <= 0) return;
  l.completo = false;
  if (limite <= 0) return;
  while (l.lineas.size() >= limite) l.lineas.removeLast();
  // If the chosen heading was among the dropped lines, the grid falls back to its top.
  if (l.lineaElegida >= l.lineas.size()) l.lineaElegida = 0;
  l.lineas.push_back({txt[747] + QStringLiteral(" ") + QString::number(l.lugaresFuera), QString(), 0});
}

Listado ListarLugares(const SeccionFP& s, const QVector<int>& filas, bool todo, int filaElegida, int limite,
                      NivelFP nivel) {
  Listado res;
  if (!s.valida()) return res;
  Salida out(res, limite);
  const QString separador = QStringLiteral(" -----");
  // A row that lists anything: a title of the level, or of any level with todo.
  auto listaAlgo = [&](int r) {
    if (!todo) return !titulosDe(tablaNivel(s, nivel), r, maxTituloNivel(nivel)).isEmpty();
    if (!titulosDe(*s.gm, r, NumLineasFp2).isEmpty() || !titulosDe(*s.gs, r, NumTitulosFP).isEmpty()) return true;
    for (int t : titulosDe(*s.basica, r, kMaxLineas))
      if (!SinBlancos((*LineasFpba)[t])) return true;
    return false;
  };
  for (int r : filas) {
    // Once a place has been left out or the bound is reached, no further blocks are written, even
    // small ones that would fit. Each later row that would list anything is only counted.
    if (res.lugaresFuera > 0 || out.lleno()) {
      if (listaAlgo(r)) ++res.lugaresFuera;
      continue;
    }
    const QString& linea = (*s.lineas)[r];
    const int cabecera = out.tam();
    // The heading is "-" plus characters 2..45 of the place line, with characters 46..54 as its
    // second column.
    out.poner(QStringLiteral("-") + CopyPas(linea, 2, 44), CopyPas(linea, 46, 9));
    const QVector<int> gm = titulosDe(*s.gm, r, NumLineasFp2);
    if (!todo) {
      for (int t : titulosDe(tablaNivel(s, nivel), r, maxTituloNivel(nivel))) out.poner(textoTitulo(nivel, t), QString(), t);
    } else {
      const QVector<int> gs = titulosDe(*s.gs, r, NumTitulosFP);
      for (int t : gs) out.poner(QStringLiteral("GS ") + CopyPas((*TitulosFP)[t], 1, AnchoTitulos));
      if (!gs.isEmpty()) out.poner(separador);
      for (int t : gm) out.poner(QStringLiteral("GM ") + CopyPas((*LineasFp2)[t], 1, AnchoTitulos));
      // The block has grown since the line before the previous separator: a place with
      // higher-level titles gets a second separator even without intermediate ones.
      if (!gm.isEmpty() || !gs.isEmpty()) out.poner(separador);
      for (int t : titulosDe(*s.basica, r, kMaxLineas)) {
        const QString nombre = (*LineasFpba)[t];
        if (!nombre.trimmed().isEmpty()) out.poner(txt[263] + QStringLiteral(" ") + nombre);
      }
    }
    if (out.tam() == cabecera + 1) {
      out.recortar(cabecera);  // nothing under the heading: the place leaves no line
      continue;
    }
    // Reaching the bound exactly also counts as a cut, because the block's closing empty line
    // would not fit. With limite 10 and the heading at index 6, a block that brings the listing to
    // 10 lines is removed and counted.
    if (out.lleno()) {
      out.recortar(cabecera);  // the bound cut this place: it is left out whole
      ++res.lugaresFuera;
      continue;
    }
    // lineaElegida is the 0-based index of the chosen row's heading; with filaElegida 0 it stays
    // 0.
    if (r == filaElegida && filaElegida > 0) res.lineaElegida = cabecera;
    out.poner(QString());
  }
  CerrarListadoCortado(res, limite);
  return res;
}

Listado ListarLugaresRegion(int region, int titulo, int limite, NivelFP nivel) {
  Listado res;
  const ProvinciasDeRegion p = ProvinciasDe(region);
  if (p.primerCodigo == 0) return res;
  // Every province of the region is searched in the section named by the first character of the
  // region's first code.
  const SeccionFP s = SeccionDeLugares(CaracterEn(CodigosFP[p.primerCodigo], 0));
  if (!s.valida()) return res;
  Salida out(res, limite);
  const int n = static_cast<int>(p.nombres.size());
  for (int k = 1; k <= n; ++k) {
    // Province k of the name list is taken to have code primerCodigo + k − 1, and the listing
    // stops at the end of CodigosFP.
    const int indice = p.primerCodigo + k - 1;
    if (!CodigosFP.dentro(indice)) break;
    const QChar letra = CaracterEn(CodigosFP[indice], 1);
    const int m = out.tam();
    // A heading is written only when the region has several provinces. The name goes through
    // Texto<35> and is followed by seven blanks.
    if (n > 1) out.poner(QStringLiteral("- ") + Texto<35>(p.nombres.at(k - 1)).str() + QString(7, QLatin1Char(' ')));
    const int tras = out.tam();
    for (int r : FilasDeProvincia(s, letra)) {
      for (int t : titulosDe(tablaNivel(s, nivel), r, maxTituloNivel(nivel))) {
        if (t != titulo) continue;
        // Each matching title of a row gives one line. Past the bound, each one adds to
        // lugaresFuera instead.
        if (out.lleno())
          ++res.lugaresFuera;
        else
          out.poner(CopyPas((*s.lineas)[r], 2, 44), CopyPas((*s.lineas)[r], 46, 9));
      }
    }
    // When nothing was listed under the heading, the listing is cut back to m, removing the
    // heading as well.
    if (out.tam() == tras) {
      out.recortar(m);
      continue;
    }
    // The closing line of 60 blanks also goes through poner, so at the bound it is dropped like
    // any other line.
    out.poner(QString(60, QLatin1Char(' ')));
  }
  CerrarListadoCortado(res, limite);
  return res;
}

// ---------------------------------------------------------------------------
// Reset
// ---------------------------------------------------------------------------

void ReiniciarMedio() {
  // Only the state defined here is reset. The line tables that LeerTablasTitulosGM fills, such as
  // LineasFp2 and LineasCuesgm, keep their contents.
  NumLineasFp2 = NumSeccionesFP2 = 0;
  LineaSeccionFP2.vaciar();
  FamiliasPrimerBloqueGM = PrimerTituloGM2 = PrimerTituloGM3 = 0;
  GruposFamiliasGM.vaciar();
  FamiliasDeGrupoGM.vaciar();
  NumPreguntasGM = 0;
  PrimerDigitoGM.vaciar();
  SegundoDigitoGM.vaciar();
  ModoCuestionarioGM = 0;
  CodigoComarcaLugar.vaciar();
  CodigoZonaLugar.vaciar();
  FilaCiudadLu4.vaciar();
  ComarcaSeleccionada = ZonaSeleccionada = PrimerCodigoRegion = NumProvincias = 0;
  ProvinciasRegion.vaciar();
  ProvinciaUnica.clear();
  MapaComarcasActivo = MapaZonasActivo = LugaresDeProvincia = SeleccionImpresion = 0;
  RegionesImprimir.vaciar();
  RegionMarcada.vaciar();
  NumRegionesImprimir = 0;
  SeccionLugares = LetraProvinciaElegida = SeccionElegida = QChar();
  LugarElegido = 0;
  TodoFP = TodoFPCambiado = CorteLargo = RejaDeTitulos = 0;
  NombreLugarImpresion.clear();
  FilaACarrera.vaciar();
}
