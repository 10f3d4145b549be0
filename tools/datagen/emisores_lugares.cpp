// The places of the vocational windows: regions and province slots (comunida), the
// regions' education portals (comuint), the districts of Catalonia and the zones of
// Madrid (comarcas, comarcasm), the four places lists lu1-lu4 and the titles taught at
// each place (datluggsphp, datluggmphp, datlugbasphp).

#include <QSet>
#include <algorithm>
#include <map>

#include "tools/datagen/emisores_fp.h"
#include "data/limites.h"
#include "tools/datagen/fp_modelo.h"

namespace datagen {

using namespace fp;

namespace {

// Source table names; they also label the origin of errors not tied to a single row.
const QString kComunidades = QStringLiteral("comunidades.tsv");
const QString kComarcas = QStringLiteral("comarcas.tsv");
const QString kZonas = QStringLiteral("zonas.tsv");
const QString kCentros = QStringLiteral("centros.tsv");

// The program's province slots 1-64: first character = places list, second = the
// province letter in column 1 of that list.
const QStringList& Codigos() {
  // Built once on first call. A slot's code is at index slot − 1, and indexOf on this list turns a
  // code back into its slot.
  static const QStringList c = QStringLiteral(
                                   "37 38 39 3A 3B 3C 3G 3D 3E 3F 16 1I 1J 1K 11 2E 36 3J 14 21 24 2D 26 27 12 13 17 1A 1D 1E "
                                   "1F 1G 1H 45 4A 46 47 48 49 2K 2L 15 18 19 1B 2J 28 2H 29 2A 2B 2C 33 2I 42 43 41 44 22 25 "
                                   "23 2G 31 32")
                                   .split(QLatin1Char(' '));
  return c;
}
// Slots whose locality key is 35 characters long (big cities).
const QStringList kLargos = {QStringLiteral("1J"), QStringLiteral("2H"), QStringLiteral("2G"), QStringLiteral("3G"),
                             QStringLiteral("3E"), QStringLiteral("41"), QStringLiteral("45"), QStringLiteral("4A")};
// Order of the province letters inside each list: the Madrid block of lu2 sits between
// the letters 1-7 and the letter D; the Valencian lines of lu4 come before the Catalan block.
const QString kOrdenLetras[4] = {QStringLiteral("6IJK14237ADEFGH589B"), QStringLiteral("12345678H9ABCDEGIJKL"),
                                 QStringLiteral("789ABCGDEF6J312"), QStringLiteral("12345A6789")};

// One region row. primera is filled in later from the first province row that names this region.
struct Region {
  int numero = 0;
  QString nombre, web;
  int primera = 0;  // first slot
  Origen origen;
};

struct Provincia {
  int slot = 0, region = 0;
  QString codigo, nombre;
  Origen origen;
};

// Filled by leerComunidades, leerComarcas and leerZonas in that order, then read by leerCentros.
// The district and zone maps are what each centre's number is checked against.
struct Lugares {
  QList<Region> regiones;
  QList<Provincia> provincias;  // slot order
  std::map<int, QString> codigoComarca;  // district number -> code
  std::map<int, QString> codigoZona;     // zone number -> code
};

// Accepts only printable ASCII with no blank (code units 0x21-0x7E). An empty string passes, so
// callers test emptiness on their own.
bool esAscii(const QString& s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7F; });
}

// A row with an empty slot column is a region; any other row is a province. Regions must come in
// order 1, 2, 3…, and each must appear before its first province (see the check on p.region). The
// function writes comunida and comuint.
void leerComunidades(const Fuentes& fuentes, Salidas& salidas, Lugares& lu) {
  const TablaFuente t = fuentes.tabla(kComunidades, {QStringLiteral("region"), QStringLiteral("slot"), QStringLiteral("codigo"),
                                                     QStringLiteral("nombre"), QStringLiteral("web")});
  for (const Fila& f : t.filas) {
    const int r = EnteroCampo(t, f, 0, 1, kRegiones);
    if (f[1].trimmed().isEmpty()) {
      Region re{r, f[3].trimmed(), f[4].trimmed(), 0, t.origen(f)};
      if (r != lu.regiones.size() + 1)
        throw ErrorDatos(t.origen(f), QStringLiteral("region %1 expected here").arg(lu.regiones.size() + 1));
      if (re.nombre.isEmpty() || re.nombre.size() > 45)
        throw ErrorDatos(t.origen(f), QStringLiteral("a region name has 1 to 45 characters"));
      if (!esAscii(re.web) || re.web.contains(QStringLiteral("://")) || re.web.size() > 60 || re.web.isEmpty())
        throw ErrorDatos(t.origen(f), QStringLiteral("the web address is ASCII, without scheme, at most 60 bytes"));
      lu.regiones << re;
      continue;
    }
    Provincia p{EnteroCampo(t, f, 1, 1, 64), r, f[2].trimmed(), f[3].trimmed(), t.origen(f)};
    if (p.slot != lu.provincias.size() + 1)
      throw ErrorDatos(p.origen, QStringLiteral("slot %1 expected here").arg(lu.provincias.size() + 1));
    if (p.codigo != Codigos().at(p.slot - 1))
      throw ErrorDatos(p.origen, QStringLiteral("slot %1 has the code %2").arg(p.slot).arg(Codigos().at(p.slot - 1)));
    if (p.nombre.isEmpty() || p.nombre.size() > 35)
      throw ErrorDatos(p.origen, QStringLiteral("a province name has 1 to 35 characters"));
    // Each slot either stays in the previous slot's region or moves to the next one, so every
    // region takes one contiguous run. For example, a slot of region 3 followed by one of region 5
    // fails.
    if (!lu.provincias.isEmpty()) {
      const Provincia& a = lu.provincias.last();
      if (p.region != a.region && p.region != a.region + 1)
        throw ErrorDatos(p.origen, QStringLiteral("the slots of a region are contiguous and in region order"));
      if (p.region == a.region && p.codigo.at(0) != a.codigo.at(0))
        throw ErrorDatos(p.origen, QStringLiteral("all slots of a region lie in one places list"));
    } else if (p.region != 1) {
      throw ErrorDatos(p.origen, QStringLiteral("slot 1 belongs to region 1"));
    }
    if (p.region > lu.regiones.size()) throw ErrorDatos(p.origen, QStringLiteral("the region is not listed above"));
    // Slots arrive in increasing order, so the first one recorded is the region's lowest.
    if (lu.regiones[p.region - 1].primera == 0) lu.regiones[p.region - 1].primera = p.slot;
    lu.provincias << p;
  }
  const Origen fin{kComunidades, t.filas.isEmpty() ? 0 : t.filas.last().linea};
  // The size test comes first, so last() is reached only on a non-empty list.
  if (lu.regiones.size() != kRegiones || lu.provincias.size() != 64 || lu.provincias.last().region != kRegiones)
    throw ErrorDatos(fin, QStringLiteral("%1 regions and 64 slots are needed, region %1 with the last one").arg(kRegiones));
  if (lu.regiones.at(kRegiones - 1).primera != 64)
    throw ErrorDatos(fin, QStringLiteral("region %1 has exactly one slot").arg(kRegiones));

  // comunida lists the regions first, each as its first slot in two digits plus its name (slot 7
  // and "Norte" give "07Norte"). The provinces follow, each as its region number in two digits
  // plus its name.
  Fichero& c = salidas.nuevo(QStringLiteral("comunida"), 60);
  for (const Region& r : lu.regiones)
    c.linea(QString::number(r.primera).rightJustified(2, QLatin1Char('0')) + r.nombre, r.origen);
  for (const Provincia& p : lu.provincias)
    c.linea(QString::number(p.region).rightJustified(2, QLatin1Char('0')) + p.nombre, p.origen);
  c.cerrar(fin);
  Fichero& w = salidas.nuevo(QStringLiteral("comuint"), 0);
  // Each comuint line is the region name in a 14-column field followed by its web address.
  for (const Region& r : lu.regiones) w.linea(Columna(r.nombre, 14) + r.web, r.origen);
  w.cerrar(fin);
}

// District numbers 1-60 may arrive in any order but must form 1..N without gaps, with N ≥ 46.
// Numbers up to 41 allow 20-character names; higher ones allow 30.
void leerComarcas(const Fuentes& fuentes, Salidas& salidas, Lugares& lu) {
  const TablaFuente t = fuentes.tabla(kComarcas, {QStringLiteral("numero"), QStringLiteral("codigo"), QStringLiteral("nombre")});
  std::map<int, const Fila*> porNumero;
  QSet<QString> codigos;
  for (const Fila& f : t.filas) {
    const int n = EnteroCampo(t, f, 0, 1, 60);
    if (porNumero.count(n)) throw ErrorDatos(t.origen(f), QStringLiteral("district %1 is listed twice").arg(n));
    if (f[1].size() != 2 || !QStringLiteral("56789").contains(f[1].at(0)))
      throw ErrorDatos(t.origen(f), QStringLiteral("a district code is a Catalan province letter (5-9) and one character"));
    if (codigos.contains(f[1])) throw ErrorDatos(t.origen(f), QStringLiteral("the code %1 is used twice").arg(f[1]));
    codigos.insert(f[1]);
    if (f[2].trimmed().isEmpty() || f[2].size() > (n <= 41 ? 20 : 30))
      throw ErrorDatos(t.origen(f), QStringLiteral("the name has 1 to %1 characters").arg(n <= 41 ? 20 : 30));
    // The pointer into t.filas stays valid because t lives until the end of this function.
    porNumero[n] = &f;
    lu.codigoComarca[n] = f[1];
  }
  const Origen fin{kComarcas, t.filas.isEmpty() ? 0 : t.filas.last().linea};
  // porNumero holds no duplicates, so testing 1..size finds any gap. For example, the numbers {1,
  // 2, 4} have size 3, and 3 is reported missing.
  for (int n = 1; n <= static_cast<int>(porNumero.size()); ++n)
    if (!porNumero.count(n)) throw ErrorDatos(fin, QStringLiteral("district %1 is missing").arg(n));
  if (porNumero.size() < 46) throw ErrorDatos(fin, QStringLiteral("the 41 districts and the Barcelonès list are needed"));
  Fichero& c = salidas.nuevo(QStringLiteral("comarcas"), 0);
  // std::map iterates in ascending number order, so the output ignores the source order. Numbers
  // 1-41 get the two-digit number between code and name (7, "5Q", "Foo" gives "5Q07Foo"); higher
  // numbers do not.
  for (const auto& [n, f] : porNumero) {
    const QString texto = n <= 41 ? (*f)[1] + QString::number(n).rightJustified(2, QLatin1Char('0')) + (*f)[2]
                                  : (*f)[1] + (*f)[2];
    c.linea(texto, t.origen(*f));
  }
  c.cerrar(fin);
}

// Zones 1..28 must come in order, each as 2 or 3 consecutive rows sharing one code, with no code
// reused by another zone. comarcasm is written row by row.
void leerZonas(const Fuentes& fuentes, Salidas& salidas, Lugares& lu) {
  const TablaFuente t = fuentes.tabla(kZonas, {QStringLiteral("zona"), QStringLiteral("codigo"), QStringLiteral("nombre")});
  Fichero& z = salidas.nuevo(QStringLiteral("comarcasm"), 0);
  int anterior = 0, lineasZona = 0;
  QSet<QString> codigos;
  for (const Fila& f : t.filas) {
    const int n = EnteroCampo(t, f, 0, 1, 28);
    if (f[1].size() != 2 || !QStringLiteral("89ABC").contains(f[1].at(0)))
      throw ErrorDatos(t.origen(f), QStringLiteral("a zone code is a Madrid letter (8 9 A B C) and one character"));
    // lineasZona counts the rows of the current zone. A zone's minimum of two is checked when the
    // next zone starts, and for the last zone after the loop.
    if (n == anterior) {
      if (++lineasZona > 3) throw ErrorDatos(t.origen(f), QStringLiteral("a zone has at most 3 lines"));
      // codigoZona[n] already exists here, because it was set by the zone's first row.
      if (f[1] != lu.codigoZona[n]) throw ErrorDatos(t.origen(f), QStringLiteral("the lines of a zone share its code"));
    } else {
      if (n != anterior + 1) throw ErrorDatos(t.origen(f), QStringLiteral("zone %1 expected here").arg(anterior + 1));
      if (anterior > 0 && lineasZona < 2) throw ErrorDatos(t.origen(f), QStringLiteral("zone %1 has one line: give it 2 or 3").arg(anterior));
      if (codigos.contains(f[1])) throw ErrorDatos(t.origen(f), QStringLiteral("the code %1 is used twice").arg(f[1]));
      codigos.insert(f[1]);
      lu.codigoZona[n] = f[1];
      anterior = n;
      lineasZona = 1;
    }
    if (f[2].trimmed().isEmpty() || f[2].size() > 25)
      throw ErrorDatos(t.origen(f), QStringLiteral("a zone name has 1 to 25 characters"));
    // For example, zone 3 with code "9K" and name "Sur" gives "9K03Sur".
    z.linea(f[1] + QString::number(n).rightJustified(2, QLatin1Char('0')) + f[2], t.origen(f));
  }
  const Origen fin{kZonas, t.filas.isEmpty() ? 0 : t.filas.last().linea};
  if (anterior != 28 || lineasZona < 2) throw ErrorDatos(fin, QStringLiteral("the 28 zones with 2 or 3 lines each are needed"));
  z.cerrar(fin);
}

// One centre. A single source row yields one Centro per name in its list.
struct Centro {
  int slot = 0, region = 0;
  QChar lista, letra;   // '1'..'4' and the province letter
  QString localidad, nombre, titular, codigoZona;
  bool grande = false;  // an integrated or polytechnic centre: a larger offer
  Origen origen;
  int orden = 0;        // source order
  // Title line numbers for each level: index 0 superior, 1 medio and 2 basico, matching the
  // repartir calls.
  QList<int> titulos[3];
};

// Sort key of a locality: lower case, accents folded.
QString clave(const QString& s) {
  QString r;
  for (QChar c : s.toLower()) r += QString(c).normalized(QString::NormalizationForm_D).at(0);
  return r;
}

QList<Centro> leerCentros(const Fuentes& fuentes, const Lugares& lu) {
  const TablaFuente t = fuentes.tabla(kCentros, {QStringLiteral("provincia"), QStringLiteral("localidad"),
                                                 QStringLiteral("zona"), QStringLiteral("centros")});
  QList<Centro> r;
  for (const Fila& f : t.filas) {
    // indexOf returns −1 for an unknown code, so slot 0 flags it.
    const int slot = static_cast<int>(Codigos().indexOf(f[0].trimmed())) + 1;
    if (slot == 0) throw ErrorDatos(t.origen(f), QStringLiteral("\"%1\" is not a province slot code").arg(f[0]));
    const QString codigo = Codigos().at(slot - 1);
    const QChar lista = codigo.at(0), letra = codigo.at(1);
    const bool catalan = lista == QLatin1Char('4') && QStringLiteral("5A6789").contains(letra);
    const bool madrid = lista == QLatin1Char('2') && QStringLiteral("8H9ABC").contains(letra);
    QString codigoZona;
    if (catalan || madrid) {
      // Districts range over 1-60 and zones over 1-28. Districts 37 and 46 exist in the map but
      // take no centres.
      const int n = EnteroCampo(t, f, 2, 1, catalan ? 60 : 28);
      const auto& mapa = catalan ? lu.codigoComarca : lu.codigoZona;
      if (!mapa.count(n) || (catalan && (n == 37 || n == 46)))
        throw ErrorDatos(t.origen(f), QStringLiteral("%1 %2 takes no centres").arg(catalan ? "district" : "zone").arg(n));
      codigoZona = mapa.at(n);
      // The code of a line is its (rewritten) letter and column 45: A->5, H->8.
      const QChar efectiva = letra == QLatin1Char('A') && catalan ? QLatin1Char('5')
                             : letra == QLatin1Char('H')          ? QLatin1Char('8')
                                                                  : letra;
      if (codigoZona.at(0) != efectiva)
        throw ErrorDatos(t.origen(f), QStringLiteral("%1 %2 (code %3) is not in this province").arg(catalan ? "district" : "zone").arg(n).arg(codigoZona));
    } else if (!f[2].trimmed().isEmpty()) {
      throw ErrorDatos(t.origen(f), QStringLiteral("only Catalan and Madrid centres carry a district or zone"));
    }
    const QString localidad = f[1].trimmed();
    // Slots in kLargos skip the 17-character limit on localities, since their lines use "locality:
    // name" instead of a fixed column.
    const bool largo = kLargos.contains(codigo);
    if (localidad.isEmpty() || (!largo && localidad.size() > 17))
      throw ErrorDatos(t.origen(f), QStringLiteral("a locality has 1 to 17 characters"));
    const QStringList nombres = ListaCampo(f[3], QLatin1Char(';'));
    if (nombres.isEmpty()) throw ErrorDatos(t.origen(f), QStringLiteral("no centres"));
    for (QString n : nombres) {
      Centro c;
      c.slot = slot;
      c.region = lu.provincias.at(slot - 1).region;
      c.lista = lista;
      c.letra = letra;
      c.localidad = localidad;
      c.titular = QStringLiteral("Público");
      // A trailing '*' marks a Concert. centre and '+' a Privado one. That one mark is removed
      // before the name is trimmed.
      if (n.endsWith(QLatin1Char('*'))) c.titular = QStringLiteral("Concert.");
      if (n.endsWith(QLatin1Char('+'))) c.titular = QStringLiteral("Privado");
      if (c.titular != QStringLiteral("Público")) n.chop(1);
      c.nombre = n.trimmed();
      c.codigoZona = codigoZona;
      // Decided only from the name's prefix or contained words. repartir gives grande centres more
      // titles.
      c.grande = c.nombre.startsWith(QStringLiteral("CIFP")) || c.nombre.startsWith(QStringLiteral("CIPFP")) ||
                 c.nombre.startsWith(QStringLiteral("CPIFP")) || c.nombre.startsWith(QStringLiteral("CI ")) ||
                 c.nombre.contains(QStringLiteral("Polit")) || c.nombre.contains(QStringLiteral("Escola del Treball")) ||
                 c.nombre.contains(QStringLiteral("Universidad Laboral"));
      c.origen = t.origen(f);
      // The position in the result, used as the last tie-break when sorting.
      c.orden = r.size();
      r << c;
    }
  }
  return r;
}

// The text of a places line: letter, name to column 44 (43 in the two blocks), the code
// character in column 45, the ownership in columns 46-54.
QString lineaLugar(const Centro& c) {
  const bool bloque = !c.codigoZona.isEmpty();
  // Centres with a district or zone code get one column less for the name.
  const int ancho = bloque ? 42 : 43;  // columns 2-43 or 2-44
  QString nombre;
  if (kLargos.contains(QString(c.lista) + c.letra)) {
    nombre = c.localidad + QStringLiteral(": ") + c.nombre;
  } else {
    // A locality that fills its 17 columns keeps a blank before the centre's name.
    const QString localidad = Columna(c.localidad, 17) + (c.localidad.size() >= 17 ? QStringLiteral(" ") : QString());
    // For example, a 17-character locality is padded and followed by a blank, taking 18 columns.
    // That leaves 25 for the name, or 24 inside a block.
    if (c.nombre.size() > ancho - localidad.size())
      throw ErrorDatos(c.origen, QStringLiteral("\"%1\" is longer than %2 characters")
                                     .arg(c.nombre)
                                     .arg(ancho - localidad.size()));
    nombre = localidad + c.nombre;
  }
  if (nombre.size() > ancho)
    throw ErrorDatos(c.origen, QStringLiteral("\"%1\" is longer than %2 characters").arg(nombre).arg(ancho));
  QString s = QString(c.letra) + Columna(nombre, 43) + (bloque ? QString(c.codigoZona.at(1)) : QStringLiteral(" ")) +
              Columna(c.titular, 9);
  // The fields add up to 54 columns, so 60 bytes leaves six extra bytes for two-byte letters,
  // including any in the ownership text.
  if (BytesUtf8(s) > 60)
    throw ErrorDatos(c.origen, QStringLiteral("\"%1\" takes %2 bytes in UTF-8: at most 6 accented letters per line")
                                   .arg(s.trimmed())
                                   .arg(BytesUtf8(s)));
  return s;
}

// A small deterministic generator for the illustrative offer.
class Azar {
 public:
  // A 32-bit xorshift. A zero state would stay zero forever, so a zero seed becomes 1.
  explicit Azar(quint32 semilla) : s_(semilla ? semilla : 1u) {}
  quint32 siguiente() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  // Returns 0..n−1 by modulo, and 0 when n ≤ 0.
  int hasta(int n) { return n <= 0 ? 0 : static_cast<int>(siguiente() % static_cast<quint32>(n)); }

 private:
  quint32 s_;
};

// FNV-1a-style hash over UTF-16 code units. The same name always gives the same seed, so the
// generated offer is reproducible.
quint32 semilla(const QString& s) {
  quint32 h = 2166136261u;
  for (QChar c : s) h = (h ^ c.unicode()) * 16777619u;
  return h;
}

// Deals out the titles of one level: a weighted draw per centre, then every title is
// added where it is missing until it is taught in three regions, and every province gets
// a centre with titles.
void repartir(QList<Centro>& centros, const TitulosNivel& n, int nivel, int regiones) {
  QList<int> lineas, pesos;
  for (int i = 0; i < n.titulos.size(); ++i) {
    lineas << n.lineaDe.at(i);
    pesos << n.titulos.at(i).peso;
  }
  // A level with no titles leaves every centre's list for it untouched.
  if (lineas.isEmpty()) return;
  for (Centro& c : centros) {
    Azar a(semilla(c.localidad + c.nombre) + static_cast<quint32>(nivel));
    int cuantos;
    const bool concertado = c.titular != QStringLiteral("Público");
    // Level 0 gives a grande centre 5-8 titles, another non-public one 2-4, and the rest none in 2
    // of 10 cases, otherwise 1-4. Level 1 gives grande centres 3-6 and others 1-3. Level 2 gives
    // non-public centres 0-1, grande 1-2 and others 0-2.
    if (nivel == 0) cuantos = c.grande ? 5 + a.hasta(4) : concertado ? 2 + a.hasta(3) : (a.hasta(10) < 2 ? 0 : 1 + a.hasta(4));
    else if (nivel == 1) cuantos = c.grande ? 3 + a.hasta(4) : 1 + a.hasta(3);
    else cuantos = concertado ? a.hasta(2) : (c.grande ? 1 + a.hasta(2) : a.hasta(3));
    int total = 0;
    for (int p : pesos) total += p;
    QList<int>& t = c.titulos[nivel];
    // Weighted draw: x runs over 0..total−1, and weights are subtracted until x falls inside one.
    // With weights 3 and 1, x 0-2 picks the first title and x 3 the second. Duplicates are skipped
    // and draws stop at 4×cuantos, so a centre may end with fewer titles.
    for (int k = 0; k < cuantos * 4 && t.size() < cuantos; ++k) {
      int x = a.hasta(total), i = 0;
      while (x >= pesos.at(i)) x -= pesos.at(i++);
      if (!t.contains(lineas.at(i))) t << lineas.at(i);
    }
  }
  // Every title in at least three regions (or in all when there are fewer).
  for (int i = 0; i < lineas.size(); ++i) {
    QSet<int> enRegion;
    for (const Centro& c : centros)
      if (c.titulos[nivel].contains(lineas.at(i))) enRegion.insert(c.region);
    Azar a(semilla(QString::number(lineas.at(i))) + static_cast<quint32>(nivel) * 7919u);
    // Up to 200 random regions are tried. In each, the centre with the fewest titles still under
    // kMaxTitulosLugar gets the title. If regions are full, a title can stay in fewer than three.
    for (int intento = 0; enRegion.size() < qMin(3, regiones) && intento < 200; ++intento) {
      const int r = 1 + a.hasta(regiones);
      if (enRegion.contains(r)) continue;
      Centro* mejor = nullptr;
      for (Centro& c : centros)
        if (c.region == r && c.titulos[nivel].size() < kMaxTitulosLugar &&
            (!mejor || c.titulos[nivel].size() < mejor->titulos[nivel].size()))
          mejor = &c;
      if (!mejor) continue;
      mejor->titulos[nivel] << lineas.at(i);
      enRegion.insert(r);
    }
  }
  // Each province with centres has one that teaches this level (the locality list of a
  // province without such a centre shows an empty entry).
  QSet<int> conTitulos;
  for (const Centro& c : centros)
    if (!c.titulos[nivel].isEmpty()) conTitulos.insert(c.slot);
  // Centres are visited in sorted order, so the first centre of each slot lacking this level
  // receives the level's first title.
  for (Centro& c : centros)
    if (!conTitulos.contains(c.slot)) {
      c.titulos[nivel] << lineas.at(0);
      conTitulos.insert(c.slot);
    }
  // Sorting keeps each centre's title numbers ascending in the datlug files.
  for (Centro& c : centros) std::sort(c.titulos[nivel].begin(), c.titulos[nivel].end());
}

}  // namespace

// The model and the three place tables are read first, because leerCentros checks against them.
// The centres are then sorted once, and coverage is checked before titles are dealt. Both the lu
// files and the title files follow this one sorted order, so line N of each title file matches the
// Nth line across lu1..lu4 read in sequence.
void emitirLugares(const Fuentes& fuentes, Salidas& salidas) {
  const Modelo m = LeerModelo(fuentes);
  Lugares lu;
  leerComunidades(fuentes, salidas, lu);
  leerComarcas(fuentes, salidas, lu);
  leerZonas(fuentes, salidas, lu);
  QList<Centro> centros = leerCentros(fuentes, lu);
  const Origen fin{kCentros, 0};

  // The places lists: by list, province letter in the list's order, locality, source order.
  std::stable_sort(centros.begin(), centros.end(), [](const Centro& a, const Centro& b) {
    if (a.lista != b.lista) return a.lista < b.lista;
    const QString& orden = kOrdenLetras[a.lista.digitValue() - 1];
    if (a.letra != b.letra) return orden.indexOf(a.letra) < orden.indexOf(b.letra);
    const QString ka = clave(a.localidad), kb = clave(b.localidad);
    if (ka != kb) return ka < kb;
    return a.orden < b.orden;
  });
  for (const Provincia& p : lu.provincias) {
    // Slots 4A and 2H may have no centres; every other slot needs at least one.
    if (p.codigo == QStringLiteral("4A") || p.codigo == QStringLiteral("2H")) continue;
    if (std::none_of(centros.begin(), centros.end(), [&](const Centro& c) { return c.slot == p.slot; }))
      throw ErrorDatos(fin, QStringLiteral("province %1 (%2) has no centres").arg(p.codigo, p.nombre));
  }
  // Every district except 37 and 46 needs a list-4 centre with its code, and every zone needs a
  // list-2 centre with its code.
  for (const auto& [n, codigo] : lu.codigoComarca)
    if (n != 37 && n != 46 && std::none_of(centros.begin(), centros.end(), [&, &codigo = codigo](const Centro& c) { return c.codigoZona == codigo && c.lista == QLatin1Char('4'); }))
      throw ErrorDatos(fin, QStringLiteral("district %1 has no centres").arg(n));
  for (const auto& [n, codigo] : lu.codigoZona)
    if (std::none_of(centros.begin(), centros.end(), [&, &codigo = codigo](const Centro& c) { return c.codigoZona == codigo && c.lista == QLatin1Char('2'); }))
      throw ErrorDatos(fin, QStringLiteral("zone %1 has no centres").arg(n));

  // Each level gets its own seed offset inside repartir, so the three draws differ for the same
  // centre.
  repartir(centros, m.superior, 0, kRegiones);
  repartir(centros, m.medio, 1, kRegiones);
  repartir(centros, m.basico, 2, kRegiones);

  for (int k = 1; k <= 4; ++k) {
    Fichero& f = salidas.nuevo(QStringLiteral("lu%1").arg(k), 60);
    for (const Centro& c : centros)
      if (c.lista.digitValue() == k) f.linea(lineaLugar(c), c.origen);
    if (f.numLineas() > kMaxLineas) throw ErrorDatos(fin, QStringLiteral("lu%1 has more than 1100 lines").arg(k));
    f.cerrar(fin);
  }
  const QString nombres[3] = {QStringLiteral("datluggsphp"), QStringLiteral("datluggmphp"), QStringLiteral("datlugbasphp")};
  for (int nivel = 0; nivel < 3; ++nivel) {
    Fichero& f = salidas.nuevo(nombres[nivel], 0);
    for (const Centro& c : centros) {
      // Each line holds the count followed by the title numbers, joined by ';'. Titles 4 and 9
      // give "2;4;9", and a centre without titles gives "0".
      QStringList s{QString::number(c.titulos[nivel].size())};
      for (int t : c.titulos[nivel]) s << QString::number(t);
      f.linea(s.join(QLatin1Char(';')), c.origen);
    }
    f.cerrar(fin);
  }
}

}  // namespace datagen
