// Consistency rows for the degrees and universities of the data folder (degree names and
// records, cut-off marks, universities, double degrees, profiles, itineraries), loaded
// through the program's readers.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <memory>

#include "data/consistencia.h"
#include "data/enlace.h"
#include "support/servicios_falsos.h"

namespace {

// Each entry names a file of every language folder and gives two bounds for it; the comment on the
// "otros" entry in the other studies file shows that the third value is a line count.
SENDARA_FICHEROS_IDIOMA({
    {"carreran", 60, kMaxCarreras},
    {"carreranb", 60, kMaxGruposCarreras},
    {"carrenue", 120, kMaxTitulosUniv},
    {"itinerar", 60, 59},
    {"materiasp", kBytesMateria, kMaxMateriasBachillerato},
    {"grados.txt", 100000, 100000},
});

// Castilian alphabetical key: accents folded, case ignored, "ñ" after "n".
QString claveOrden(const QString& s) {
  // Lower-cases the string, then keeps the first code unit of each character's canonical
  // decomposition. This strips a combining accent, so "á" becomes "a". "ñ" would decompose to "n"
  // and lose its place, so it is caught first and becomes "n~". Since '~' sorts above every ASCII
  // letter, "ñu" ("n~u") sorts after "nz". Keys are then compared by UTF-16 code units.
  QString r;
  for (QChar c : s.toLower()) {
    if (c == QChar(0xF1)) {
      r += QStringLiteral("n~");
      continue;
    }
    r += QString(c).normalized(QString::NormalizationForm_D).at(0);
  }
  return r;
}

// The degree tables as the degrees window loads them; messages of the readers are
// failures.
struct TablasGrados {
  // The counts below are read back from the files and serve as upper bounds for the references in
  // the degree records.
  std::unique_ptr<tipoarray> nombres = std::make_unique<tipoarray>();
  int grupos = 0, materias = 0, titulos = 0, profesiones = 0;
};

// The readers fill the program's global tables (names, groups, degree records, per-degree
// universities, places), and the rows read those tables afterwards. falsos is declared before con
// so that it outlives it.
TablasGrados cargarGrados(const CarpetaDatos& c, QStringList& fallos) {
  platform::ServiciosFalsos falsos;
  platform::ConServicios con(falsos);
  TablasGrados g;
  LeerFicheroLineas(c.rutaIdioma(0, QStringLiteral("carreran")), *NombresCarreras, NumCarreras, AnchoLinea);
  LeerFicheroLineas(c.rutaIdioma(0, QStringLiteral("carreranb")), *GruposCarreras, NumGruposCarreras, AnchoLinea);
  LeerDatosGrados(c.ruta(QStringLiteral("datgradosphp")));
  LeerDatosCarreras(c.ruta(QStringLiteral("datcarnphp")));
  LeerLugares(c.ruta(QStringLiteral("lugar")), NumUniversidades);
  g.grupos = NumGruposCarreras;
  // Subjects and titles are raw line counts of the Castilian files, not values the readers leave
  // behind.
  g.materias = static_cast<int>(c.crudas(QStringLiteral("cas/materiasp")).size());
  g.titulos = static_cast<int>(c.crudas(QStringLiteral("cas/carrenue")).size());
  // Professions: the profession file's lines when it is shipped, else the table bound.
  g.profesiones = c.existe(QStringLiteral("cas/profesio")) ? static_cast<int>(c.crudas(QStringLiteral("cas/profesio")).size()) : kMaxProfesiones;
  // Appended after all five reads, so any message a reader raised becomes a failure of the calling
  // row.
  fallos << falsos.mensajes;
  return g;
}

// Each row is a name and a check over the loaded folder; a row fails when its check adds anything
// to fallos.
SENDARA_INVARIANTES({
    {"GradosRegistrosYNombres",
     [](const CarpetaDatos& c, QStringList& fallos) {
       const TablasGrados g = cargarGrados(c, fallos);
       const int lineas = static_cast<int>(c.crudas(QStringLiteral("datgradosphp")).size());
       // NumCarreras must lie in 1..kMaxCarreras, and datgradosphp must hold exactly one line per
       // degree.
       if (NumCarreras < 1 || NumCarreras > kMaxCarreras || lineas != NumCarreras)
         fallos << QStringLiteral("carreran has %1 degrees, datgradosphp %2 lines").arg(NumCarreras).arg(lineas);
       if (g.materias > 30) fallos << QStringLiteral("materiasp has more than 30 subjects");
       QSet<int> codigos;
       // Capped at kMaxCarreras so the table is never indexed past its end, even when the count
       // check above has already failed.
       for (int d = 1; d <= qMin(NumCarreras, kMaxCarreras); ++d) {
         // Field layout as checked here: 1 branch 1-5, 2 a carreranb line, 3-4 itineraries (the
         // second may be 0), 5-8 professions (0 allowed), 9 family, 10 a unique three-digit code,
         // 11-14 subjects.
         const auto& r = DatosGrados[d];
         const QString n = QStringLiteral("datgradosphp:%1 ").arg(d);
         if (r[1] < 1 || r[1] > 5) fallos << n + QStringLiteral("branch %1").arg(r[1]);
         if (r[2] < 1 || r[2] > g.grupos) fallos << n + QStringLiteral("group %1 is not a carreranb line").arg(r[2]);
         if (r[3] < 1 || r[3] > 12 || r[4] < 0 || r[4] > 12) fallos << n + QStringLiteral("itineraries %1, %2").arg(r[3]).arg(r[4]);
         for (int k = 5; k <= 8; ++k)
           if (r[k] < 0 || r[k] > g.profesiones) fallos << n + QStringLiteral("profession %1").arg(r[k]);
         if (r[9] < 1 || r[9] > kFamilias) fallos << n + QStringLiteral("family %1").arg(r[9]);
         // The code is inserted after the test, so only the second and later occurrences of a
         // repeated code are reported.
         if (r[10] < 100 || r[10] > 999 || codigos.contains(r[10])) fallos << n + QStringLiteral("code %1").arg(r[10]);
         codigos.insert(r[10]);
         for (int k = 11; k <= 14; ++k)
           if (r[k] != 50 && (r[k] < 0 || r[k] > g.materias)) fallos << n + QStringLiteral("subject %1").arg(r[k]);
         // Compares each trimmed name with the one before it, so a single misplaced name yields a
         // message at each boundary it breaks.
         if (d > 1 && claveOrden((*NombresCarreras)[d - 1].str().trimmed()) > claveOrden((*NombresCarreras)[d].str().trimmed()))
           fallos << QStringLiteral("cas/carreran:%1 is out of alphabetical order").arg(d);
       }
     }},
    {"CortesUniversidadesYTitulosDeCadaGrado",
     [](const CarpetaDatos& c, QStringList& fallos) {
       const TablasGrados g = cargarGrados(c, fallos);
       const QList<QByteArray>& crudas = c.crudas(QStringLiteral("datcarnphp"));
       // datcarnphp is three blocks of NumCarreras lines each. Degree d of block b (0-based) sits
       // at index b*NumCarreras+d-1; with 200 degrees, degree 5 of the second block is index 204.
       if (crudas.size() != 3 * NumCarreras)
         fallos << QStringLiteral("datcarnphp has %1 lines, 3 x %2 expected").arg(crudas.size()).arg(NumCarreras);
       // Indexed by university number 1..NumUniversidades; slot 0 stays unused.
       QList<int> porUniversidad(NumUniversidades + 1, 0);
       for (int d = 1; d <= qMin(NumCarreras, kMaxCarreras); ++d) {
         const QString n = QStringLiteral("degree %1 (%2): ").arg(d).arg((*NombresCarreras)[d].str().trimmed());
         const int u = UniversidadesDeCarrera[d][0];
         // The size test in the loop condition stops the indexing whenever the block layout is
         // already known to be wrong.
         for (int b = 0; b < 3 && crudas.size() == 3 * NumCarreras; ++b)
           if (crudas.at(b * NumCarreras + d - 1).split(';').value(0).toInt() != u)
             fallos << n + QStringLiteral("block %1 has another count").arg(b + 1);
         if (u < 1) fallos << n + QStringLiteral("taught nowhere");
         QSet<int> vistas;
         bool conNota = false;
         // Entries 1..u of the three per-degree tables are parallel: the university, its mark and
         // its title.
         for (int k = 1; k <= u; ++k) {
           const int un = UniversidadesDeCarrera[d][k], nota = NotasCorteDeCarrera[d][k], t = TitulosDeCarrera[d][k];
           if (un < 1 || un > NumUniversidades || vistas.contains(un)) fallos << n + QStringLiteral("university %1").arg(un);
           vistas.insert(un);
           if (un >= 1 && un <= NumUniversidades) ++porUniversidad[un];
           // A mark of 10 is accepted outside the 50-140 range, but at least one university per
           // degree must have a different value.
           if (nota != 10 && (nota < 50 || nota > 140)) fallos << n + QStringLiteral("mark %1").arg(nota);
           conNota = conNota || nota != 10;
           // Titles are bounded by the carrenue line count and by 255, whichever is smaller.
           if (t < 0 || t > qMin(255, g.titulos)) fallos << n + QStringLiteral("title %1").arg(t);
         }
         if (!conNota) fallos << n + QStringLiteral("no university with a cut-off mark");
       }
       // Every university must offer between 3 and 300 degrees, counted over all degrees.
       for (int un = 1; un <= NumUniversidades; ++un)
         if (porUniversidad[un] < 3 || porUniversidad[un] > 300)
           fallos << QStringLiteral("lugar:%1 is offered by %2 degrees").arg(un).arg(porUniversidad[un]);
     }},
    {"UniversidadesPorRegion",
     [](const CarpetaDatos& c, QStringList& fallos) {
       cargarGrados(c, fallos);
       if (NumUniversidades < 1 || NumUniversidades > kMaxUniversidadesDobles)
         fallos << QStringLiteral("lugar has %1 lines").arg(NumUniversidades);
       // Twenty slots, so regions 1..19 index directly.
       QList<int> porRegion(20, 0);
       // A host of lower-case letters, digits, dots and hyphens, optionally followed by a path of
       // printable non-space ASCII.
       static const QRegularExpression kWeb(QStringLiteral("^[a-z0-9.-]+(/[!-~]*)?$"));
       for (int u = 1; u <= NumUniversidades; ++u) {
         const int r = RegionUniversidad[u];
         // The else keeps out-of-range regions from being counted. A region of 42 universities
         // reports twice, once at the 41st and once at the 42nd.
         if (r < 1 || r > 19)
           fallos << QStringLiteral("lugar:%1 region %2").arg(u).arg(r);
         else if (++porRegion[r] > 40)
           fallos << QStringLiteral("region %1 has more than 40 universities").arg(r);
         if (NombresUniversidades[u].str().trimmed().isEmpty()) fallos << QStringLiteral("lugar:%1 has no name").arg(u);
         if (!kWeb.match(WebUniversidadesCompleta[u]).hasMatch() || WebUniversidadesCompleta[u].size() > 60)
           fallos << QStringLiteral("lugar:%1 web \"%2\"").arg(u).arg(WebUniversidadesCompleta[u]);
       }
       for (int r = 1; r <= 19; ++r)
         if (porRegion[r] == 0) fallos << QStringLiteral("region %1 has no university").arg(r);
     }},
    {"DoblesAlineadoConLugar",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // lugar is loaded first because dobles is compared with it line by line.
       cargarGrados(c, fallos);
       platform::ServiciosFalsos falsos;
       platform::ConServicios con(falsos);
       LeerDobles(c.ruta(QStringLiteral("dobles")), NumDobles);
       fallos << falsos.mensajes;
       if (NumDobles != NumUniversidades)
         fallos << QStringLiteral("dobles has %1 universities, lugar %2").arg(NumDobles).arg(NumUniversidades);
       int pares = 0, conPares = 0;
       for (int u = 1; u <= qMin(NumDobles, NumUniversidades); ++u) {
         if (UniversidadesDobles[u].str().trimmed() != NombresUniversidades[u].str().trimmed() ||
             RegionDobles[u] != RegionUniversidad[u])
           fallos << QStringLiteral("dobles university %1 is not lugar line %1").arg(u);
         // Element 0 holds the pair count. pares sums the pairs, and conPares counts universities
         // with at least one, since the bool adds 1.
         const int n = NumDoblesUniversidad[u][0];
         pares += n;
         conPares += n > 0;
         for (int k = 1; k <= n; ++k) {
           if (DobleCarreraA[u][k] < 1 || DobleCarreraB[u][k] < 1)
             fallos << QStringLiteral("dobles: pair %1 of university %2 names an unknown degree code").arg(k).arg(u);
           // A university's list of degrees shows its pairs: both degrees are taught there.
           for (int d : {DobleCarreraA[u][k], DobleCarreraB[u][k]})
             if (d >= 1 && d <= qMin(NumCarreras, kMaxCarreras)) {
               bool alli = false;
               // Scans the degree's list of universities for u.
               for (int j = 1; j <= (*UniversidadesDeCarrera)[d][0]; ++j) alli = alli || (*UniversidadesDeCarrera)[d][j] == u;
               if (!alli) fallos << QStringLiteral("dobles: pair %1 of university %2 joins a degree not taught there").arg(k).arg(u);
             }
           // The note is either " -  " or a number with a decimal comma in four characters, such
           // as " 9,5" or "12,3".
           if (!QRegularExpression(QStringLiteral("^( -  |[ 0-9][0-9],[0-9])$")).match(NotaDoble[u][k].str()).hasMatch())
             fallos << QStringLiteral("dobles: note \"%1\"").arg(NotaDoble[u][k].str());
         }
       }
       // Thresholds for the whole file: at least 30 pairs, spread over at least 10 universities.
       if (pares < 30 || conPares < 10)
         fallos << QStringLiteral("dobles has %1 pairs at %2 universities").arg(pares).arg(conPares);
     }},
    {"PerfilesDeGradosUnaSeccionPorCodigo",
     [](const CarpetaDatos& c, QStringList& fallos) {
       cargarGrados(c, fallos);
       for (int i = 0; i < 4; ++i) {
         // Path relative to the data folder, so c.crudas can read the raw lines.
         const QString rel = QString::fromLatin1(CarpetasIdioma[i]) + QStringLiteral("grados.txt");
         const QList<QByteArray>& l = c.crudas(rel);
         QSet<int> secciones;
         int ultimoMarcador = -1;
         for (int n = 0; n < l.size(); ++n) {
           // A "<<" anywhere on a line makes it a marker. One not at column 0 is reported, yet it
           // is still taken as a marker and its code.
           const int p = l.at(n).indexOf("<<");
           if (p < 0) continue;
           if (p != 0) fallos << QStringLiteral("%1:%2 has a stray <<").arg(rel).arg(n + 1);
           ultimoMarcador = n;
           bool ok = false;
           // ok is true only when everything after "<<", once trimmed, is a number, so a marker
           // followed by text adds no section.
           const int code = l.at(n).mid(2).trimmed().toInt(&ok);
           if (ok) secciones.insert(code);
         }
         // The last marker of the file, stray ones included, must read 0, which closes the final
         // section.
         if (ultimoMarcador < 0 || l.at(ultimoMarcador).mid(2).trimmed().toInt() != 0)
           fallos << rel + QStringLiteral(": the last section has no closing marker");
         // Each degree's three-digit code (field 10) needs its own section in every language.
         for (int d = 1; d <= qMin(NumCarreras, kMaxCarreras); ++d)
           if (!secciones.contains(DatosGrados[d][10]))
             fallos << QStringLiteral("%1: no section for the code %2").arg(rel).arg(DatosGrados[d][10]);
       }
     }},
    {"PerfilesQueMuestraLaPaginaDeCadaGrado",
     [](const CarpetaDatos& c, QStringList& fallos) {
       cargarGrados(c, fallos);
       for (int i = 0; i < 4; ++i) {
         const QString ruta = c.rutaIdioma(i, QStringLiteral("grados.txt"));
         for (int d = 1; d <= qMin(NumCarreras, kMaxCarreras); ++d) {
           // The section is read back by code, as the degree's page reads it.
           const SeccionPerfil s = SeccionDeGrados(ruta, DatosGrados[d][10]);
           const QString n = QStringLiteral("%1 degree %2: ").arg(CarpetasIdioma[i]).arg(d);
           // With no section read, or fewer than 8 lines, the remaining checks are skipped for
           // this degree.
           if (s.estado != SeccionPerfil::Leida || s.lineas.size() < 8) {
             fallos << n + QStringLiteral("the profile page has %1 lines").arg(s.lineas.size());
             continue;
           }
           if (platform::TrimPas(s.lineas.front()).isEmpty()) fallos << n + QStringLiteral("no title line");
           // Every language's profiles show at least one emphasised heading.
           bool titulo = false;
           // The profile's lines are joined and searched case-insensitively for any entry of
           // kTitulosPerfil.
           for (const char* t : kTitulosPerfil)
             titulo = titulo || s.lineas.join(QLatin1Char('\n')).contains(QString::fromUtf8(t), Qt::CaseInsensitive);
           if (!titulo) fallos << n + QStringLiteral("no heading to emphasise");
         }
       }
     }},
    {"ItinerariosYSusEtiquetas",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // Only raw lines are checked here, so no reader is run.
       for (int i = 0; i < 4; ++i) {
         const QString rel = QString::fromLatin1(CarpetasIdioma[i]) + QStringLiteral("itinerar");
         const QList<QByteArray>& l = c.crudas(rel);
         // The upper bound of 59 matches the registration of itinerar at the top.
         if (l.size() < 52 || l.size() > 59) fallos << QStringLiteral("%1 has %2 lines").arg(rel).arg(l.size());
         for (int n = 0; n < l.size(); ++n) {
           if (n < 13 && l.at(n).trimmed().isEmpty()) fallos << QStringLiteral("%1:%2 is empty").arg(rel).arg(n + 1);
           // Raw Latin-1 bytes, where one byte is one character.
           if (l.at(n).size() > 54) fallos << QStringLiteral("%1:%2 is longer than 54 characters").arg(rel).arg(n + 1);
           if (n >= 20 && n <= 26 && platform::BytesUtf8(Latin1AUtf8(l.at(n))) > 35)
             fallos << QStringLiteral("%1:%2 is longer than 35 bytes").arg(rel).arg(n + 1);
         }
       }
     }},
});

}  // namespace
