// Consistency rows for the vocational files of the data folder: families and their
// groups, the three title lists with their requirement lines, subject blocks and number
// tables, and the statistics by family. Loaded through the program's readers where the
// program has one.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <memory>

#include "data/consistencia.h"
#include "data/enlace.h"
#include "support/servicios_falsos.h"

namespace {

// Registers the vocational language files, each by name with two bounds; certificah is the one
// registered with 90.
SENDARA_FICHEROS_IDIOMA({
    {"familias", 60, kMaxLineas},
    {"fp", 60, kMaxTitulosNivel},
    {"fp2", 60, kMaxTitulosNivel},
    {"fpba", 60, kMaxTitulosNivel},
    {"reqfp", 60, kMaxLineas},
    {"asignafp", 60, kMaxLineasAsignaturas},
    {"asignagm", 60, kMaxLineasAsignaturas},
    {"asignaba", 60, kMaxLineasAsignaturas},
    {"certifica", 60, kMaxLineas90},
    {"certificah", 90, kMaxLineas90},
});

// Raw lines decoded with Latin1AUtf8, unpadded and 0-based.
QStringList lineas(const CarpetaDatos& c, const QString& rel) {
  QStringList r;
  for (const QByteArray& l : c.crudas(rel)) r << Latin1AUtf8(l);
  return r;
}

// Joins a language folder and a file name: idioma(0, "fp") names the same file as "cas/fp".
QString idioma(int i, const char* f) { return QString::fromLatin1(CarpetasIdioma[i]) + QString::fromLatin1(f); }

int numLineas(const CarpetaDatos& c, const QString& rel) { return static_cast<int>(c.crudas(rel).size()); }

// Professions and questionnaire items that the number tables may name: the files' line
// counts when they are shipped, else the tables' bounds.
int profesiones(const CarpetaDatos& c) {
  // When a file is absent the table's bound is used instead, so the number-table rows still run on
  // a folder without it; for cuesgm the count leaves out the kCabeceraGM header lines.
  return c.existe(QStringLiteral("cas/profesio")) ? numLineas(c, QStringLiteral("cas/profesio")) : kMaxProfesiones;
}
int itemsGM(const CarpetaDatos& c) {
  return c.existe(QStringLiteral("cas/cuesgm")) ? numLineas(c, QStringLiteral("cas/cuesgm")) - kCabeceraGM : kMaxItemsGM;
}

// The family number that each line of a title list belongs to (0 for the arts and
// sports sections and for lines before the first header).
QList<int> familiaDeLinea(const QStringList& l) {
  // Each header line starting with '-' raises the count and takes the new number itself; after
  // kFamilias headers the arts and sports lines get 0. Lines "-A", "x", "-B", "y" give 1, 1, 2, 2,
  // and a line before any header gives 0.
  QList<int> r;
  int cabeceras = 0;
  bool propia = true;
  for (const QString& s : l) {
    if (s.startsWith(QLatin1Char('-'))) {
      ++cabeceras;
      propia = cabeceras <= kFamilias;
    }
    r << (propia ? cabeceras : 0);
  }
  return r;
}

// Structure of one title list: kFamilias family headers named as the families file, then (fp,
// fp2) the arts headers "-|" and exactly one last sports header "-!".
void comprobarLista(const CarpetaDatos& c, int i, const char* fichero, bool basica, QStringList& fallos) {
  const QString rel = idioma(i, fichero);
  const QStringList l = lineas(c, rel);
  const QStringList familias = lineas(c, idioma(i, "familias"));
  QList<int> cab;
  for (int n = 0; n < l.size(); ++n) {
    // Empty lines are reported and the header search goes on.
    if (l.at(n).trimmed().isEmpty()) fallos << QStringLiteral("%1:%2 is empty").arg(rel).arg(n + 1);
    // cab holds the 0-based indexes of the header lines in order.
    if (l.at(n).startsWith(QLatin1Char('-'))) cab << n;
  }
  // With fewer headers than families the list is not checked further, since the checks below index
  // cab up to kFamilias - 1.
  if (cab.size() < kFamilias) {
    fallos << QStringLiteral("%1 has %2 headers").arg(rel).arg(cab.size());
    return;
  }
  if (cab.first() != 0) fallos << rel + QStringLiteral(" does not begin with a header");
  for (int f = 0; f < kFamilias && f < familias.size(); ++f)
    if (l.at(cab.at(f)).mid(1) != familias.at(f).mid(1))
      fallos << QStringLiteral("%1:%2 header \"%3\" is not family %4 \"%5\"")
                    .arg(rel)
                    .arg(cab.at(f) + 1)
                    .arg(l.at(cab.at(f)))
                    .arg(f + 1)
                    .arg(familias.at(f).mid(1));
  // Basic lists take exactly kFamilias headers, the last followed by a single title: in a list of
  // 100 lines the last header must be at index 98. Its 1-based line may not exceed 255.
  if (basica) {
    if (cab.size() != kFamilias) fallos << QStringLiteral("%1 has %2 headers, not %3").arg(rel).arg(cab.size()).arg(kFamilias);
    if (cab.last() != l.size() - 2)
      fallos << rel + QStringLiteral(": the last header must be followed by exactly one title");
    if (cab.last() + 1 > 255) fallos << rel + QStringLiteral(": a header beyond line 255");
    return;
  }
  int artes = 0, deportes = 0;
  // Headers beyond the families carry a mark as their second character: '|' for arts, '!' for
  // sports.
  for (int k = kFamilias; k < cab.size(); ++k) {
    // A header of a lone '-' gives QChar() and falls into the last branch.
    const QChar m = l.at(cab.at(k)).size() > 1 ? l.at(cab.at(k)).at(1) : QChar();
    if (m == QLatin1Char('|')) {
      ++artes;
      // Arts headers must all come before the sports header.
      if (deportes) fallos << QStringLiteral("%1:%2 arts header after the sports header").arg(rel).arg(cab.at(k) + 1);
    } else if (m == QLatin1Char('!')) {
      ++deportes;
      if (k != cab.size() - 1) fallos << QStringLiteral("%1:%2 the sports header is not the last").arg(rel).arg(cab.at(k) + 1);
    } else {
      fallos << QStringLiteral("%1:%2 a 27th header without '|' or '!'").arg(rel).arg(cab.at(k) + 1);
    }
  }
  // Family headers may not carry either mark.
  for (int k = 0; k < kFamilias; ++k)
    if (l.at(cab.at(k)).size() > 1 && (l.at(cab.at(k)).at(1) == QLatin1Char('|') || l.at(cab.at(k)).at(1) == QLatin1Char('!')))
      fallos << QStringLiteral("%1:%2 a family header with a range mark").arg(rel).arg(cab.at(k) + 1);
  if (artes < 1) fallos << rel + QStringLiteral(": no arts header \"-|\"");
  if (deportes != 1) fallos << rel + QStringLiteral(": not exactly one sports header \"-!\"");
  // A sports header on the last line has nothing under it.
  if (cab.last() == l.size() - 1) fallos << rel + QStringLiteral(": the sports header has no titles");
}

// The familias lines go into a 1-based heap table owned by the returned pointer; n receives the
// number of lines read.
std::unique_ptr<tipoarray> leerFamilias(const CarpetaDatos& c, int i, int& n) {
  auto t = std::make_unique<tipoarray>();
  LeerLineasSinRelleno(c.rutaIdioma(i, QStringLiteral("familias")), *t, n);
  return t;
}

SENDARA_INVARIANTES({
    {"FamiliasCodigosYGrupos",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // Messages the fake services gather from the program's readers are added as failures at the
       // end of the row.
       platform::ServiciosFalsos falsos;
       platform::ConServicios con(falsos);
       // Six leading digits: three two-digit family numbers.
       static const QRegularExpression kGrupo(QStringLiteral("^[0-9]{6}"));
       const QString codigos = QStringLiteral("123456789ABCDEFGHIJKLMNOPQ");
       for (int i = 0; i < 4; ++i) {
         int n = 0;
         const auto f = leerFamilias(c, i, n);
         const QString rel = idioma(i, "familias");
         // Lines up to 48 are indexed below, so a shorter file ends this language's checks once
         // its count is reported.
         if (n != 48) fallos << QStringLiteral("%1 has %2 lines, not 48").arg(rel).arg(n);
         if (n < 48) continue;
         for (int k = 1; k <= kFamilias; ++k)
           if (!(*f)[k].str().startsWith(codigos.at(k - 1)) || (*f)[k].str().mid(1).trimmed().isEmpty())
             fallos << QStringLiteral("%1:%2 must be code %3 and a name").arg(rel).arg(k).arg(codigos.at(k - 1));
         for (int k : {27, 28, 29, 39})
           if (!(*f)[k].str().trimmed().isEmpty()) fallos << QStringLiteral("%1:%2 must be empty").arg(rel).arg(k);
         QSet<int> enGrupo;
         for (int k = 30; k <= 48; ++k) {
           if (k == 39) continue;
           const QString s = (*f)[k];
           if (!kGrupo.match(s).hasMatch()) {
             fallos << QStringLiteral("%1:%2 does not start with six digits").arg(rel).arg(k);
             continue;
           }
           int llenos = 0;
           for (int j = 0; j < 3; ++j) {
             // Each pair is a family number, 0 for an empty slot: "120300" names families 12 and
             // 3.
             const int v = s.mid(2 * j, 2).toInt();
             if (v > kFamilias) fallos << QStringLiteral("%1:%2 names family %3").arg(rel).arg(k).arg(v);
             if (v > 0) ++llenos;
             if (k <= 38 && v > 0) enGrupo.insert(v);
           }
           if ((k == 30 || k == 35) && llenos != 3) fallos << QStringLiteral("%1:%2 needs three families").arg(rel).arg(k);
         }
         for (int v = 1; v <= kFamilias; ++v)
           if (!enGrupo.contains(v)) fallos << QStringLiteral("%1: family %2 is in no group").arg(rel).arg(v);
         // The same group numbers in every language.
         if (i > 0) {
           int n0 = 0;
           // The cas table is read again for each other language.
           const auto f0 = leerFamilias(c, 0, n0);
           for (int k = 30; k <= 48; ++k)
             if ((*f)[k].str().left(6) != (*f0)[k].str().left(6))
               fallos << QStringLiteral("%1:%2 numbers differ from cas").arg(rel).arg(k);
         }
       }
       fallos << falsos.mensajes;
     }},
    {"ListasDeTitulosConSusCabeceras",
     [](const CarpetaDatos& c, QStringList& fallos) {
       for (int i = 0; i < 4; ++i) {
         // fp and fp2 carry arts and sports sections after the families; fpba has family headers
         // only.
         comprobarLista(c, i, "fp", false, fallos);
         comprobarLista(c, i, "fp2", false, fallos);
         comprobarLista(c, i, "fpba", true, fallos);
         // Headers, their marks and the titles sit on the same lines in every language.
         for (const char* fi : {"fp", "fp2", "fpba"}) {
           // cas against language i; for i = 0 each list is compared with itself.
           const QStringList a = lineas(c, idioma(0, fi)), b = lineas(c, idioma(i, fi));
           // Lines are compared up to the shorter list. A line is reported when only one side is a
           // header, or when cas's header carries '|' or '!' and the other header's second
           // character differs.
           for (int n = 0; n < qMin(a.size(), b.size()); ++n)
             if (a.at(n).startsWith(QLatin1Char('-')) != b.at(n).startsWith(QLatin1Char('-')) ||
                 (a.at(n).startsWith(QLatin1Char('-')) && a.at(n).mid(1, 1) != b.at(n).mid(1, 1) &&
                  (a.at(n).mid(1, 1) == QStringLiteral("|") || a.at(n).mid(1, 1) == QStringLiteral("!"))))
               fallos << QStringLiteral("%1:%2 is a header in one language only").arg(idioma(i, fi)).arg(n + 1);
         }
       }
     }},
    {"RegistrosDeTitulosSuperiores",
     [](const CarpetaDatos& c, QStringList& fallos) {
       platform::ServiciosFalsos falsos;
       platform::ConServicios con(falsos);
       // fp line t - 1 describes the title of datfpsphp line t.
       const QStringList fp = lineas(c, QStringLiteral("cas/fp"));
       const int req = numLineas(c, QStringLiteral("cas/reqfp"));
       const int prof = profesiones(c);
       // One datfpsphp line per fp line, headers included.
       if (numLineas(c, QStringLiteral("datfpsphp")) != fp.size())
         fallos << QStringLiteral("datfpsphp has %1 lines, fp %2").arg(numLineas(c, QStringLiteral("datfpsphp"))).arg(fp.size());
       // Each raw line must split into exactly 24 fields on ';'.
       for (const QString& l : lineas(c, QStringLiteral("datfpsphp")))
         if (l.split(QLatin1Char(';')).size() != 24) fallos << QStringLiteral("datfpsphp: \"%1\" has not 24 fields").arg(l);
       // Fills DatosFPS; DatosFPS[t][k] is field k of line t, both 1-based.
       LeerDatosFPS(c.ruta(QStringLiteral("datfpsphp")));
       const QList<int> fam = familiaDeLinea(fp);
       // Stops at kMaxTitulosNivel, the table's bound, even if fp is longer.
       for (int t = 1; t <= qMin<int>(fp.size(), kMaxTitulosNivel); ++t) {
         const auto& r = DatosFPS[t];
         const QString donde = QStringLiteral("datfpsphp:%1").arg(t);
         // Header rows must have all 24 fields 0 and get no other check.
         if (fp.at(t - 1).startsWith(QLatin1Char('-'))) {
           for (int k = 1; k <= 24; ++k)
             if (r[k] != 0) fallos << donde + QStringLiteral(" is a header row with a non-zero field %1").arg(k);
           continue;
         }
         // Fields 1 to 4 are itinerary groups in 0..13, except 11 and 12; field 1 may not be 0.
         for (int k = 1; k <= 4; ++k)
           if (r[k] < 0 || r[k] > 13 || r[k] == 11 || r[k] == 12)
             fallos << donde + QStringLiteral(": itinerary group %1").arg(r[k]);
         if (r[1] == 0) fallos << donde + QStringLiteral(": no itinerary group");
         int requisitos = 0;
         // Fields 5 to 17 are requirement lines in 0..the line count of cas/reqfp; at least three
         // must be non-zero.
         for (int k = 5; k <= 17; ++k) {
           if (r[k] < 0 || r[k] > req) fallos << donde + QStringLiteral(": requirement line %1").arg(r[k]);
           requisitos += r[k] > 0;
         }
         if (requisitos < 3) fallos << donde + QStringLiteral(": fewer than 3 requirement lines");
         // Fields 18 to 23 are professions in 0..the profession count.
         for (int k = 18; k <= 23; ++k)
           if (r[k] < 0 || r[k] > prof) fallos << donde + QStringLiteral(": profession %1").arg(r[k]);
         // Field 24 must be the family of the section the title sits in, 0 in arts and sports: a
         // title under the third header needs 3.
         if (r[24] != fam.at(t - 1))
           fallos << donde + QStringLiteral(": family %1, the title sits in section %2").arg(r[24]).arg(fam.at(t - 1));
       }
       fallos << falsos.mensajes;
     }},
    {"RegistrosDeTitulosMedios",
     [](const CarpetaDatos& c, QStringList& fallos) {
       platform::ServiciosFalsos falsos;
       platform::ConServicios con(falsos);
       const QStringList fp2 = lineas(c, QStringLiteral("cas/fp2"));
       // prof bounds fields 1 to 3 and items bounds fields 5 to 7.
       const int prof = profesiones(c), items = itemsGM(c);
       if (numLineas(c, QStringLiteral("datfpmphp")) != fp2.size())
         fallos << QStringLiteral("datfpmphp has %1 lines, fp2 %2").arg(numLineas(c, QStringLiteral("datfpmphp"))).arg(fp2.size());
       // DatosFPM[t][k] is field k of line t, both 1-based; the raw field count is not checked for
       // this table.
       LeerDatosFPM(c.ruta(QStringLiteral("datfpmphp")));
       const QList<int> fam = familiaDeLinea(fp2);
       for (int t = 1; t <= qMin<int>(fp2.size(), kMaxTitulosNivel); ++t) {
         const auto& r = DatosFPM[t];
         const QString donde = QStringLiteral("datfpmphp:%1").arg(t);
         // On header rows every field must be 0, which the range checks below enforce through (cab
         // && r[k]).
         const bool cab = fp2.at(t - 1).startsWith(QLatin1Char('-'));
         for (int k = 1; k <= 3; ++k)
           if (r[k] < 0 || r[k] > prof || (cab && r[k])) fallos << donde + QStringLiteral(": profession %1").arg(r[k]);
         // Field 4 is the family of the title's section, 0 on header rows and in arts and sports.
         if (r[4] != (cab ? 0 : fam.at(t - 1))) fallos << donde + QStringLiteral(": family %1").arg(r[4]);
         // Fields 5 to 7 are cuesgm statements in 0..itemsGM.
         for (int k = 5; k <= 7; ++k)
           if (r[k] < 0 || r[k] > items || (cab && r[k])) fallos << donde + QStringLiteral(": item %1").arg(r[k]);
       }
       fallos << falsos.mensajes;
     }},
    {"BloquesDeAsignaturasPorTitulo",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // A title list and the subject-block file that follows it.
       struct Par {
         const char* lista;
         const char* bloques;
       };
       for (int i = 0; i < 4; ++i)
         for (const Par p : {Par{"fp", "asignafp"}, Par{"fp2", "asignagm"}, Par{"fpba", "asignaba"}}) {
           const QStringList l = lineas(c, idioma(i, p.lista));
           const QStringList b = lineas(c, idioma(i, p.bloques));
           // Every list line, headers included, owns 26 block lines, so a list of 100 lines needs
           // 2600; a wrong size skips this pair.
           if (b.size() != 26 * l.size()) {
             fallos << QStringLiteral("%1 has %2 lines, 26 x %3 expected").arg(idioma(i, p.bloques)).arg(b.size()).arg(l.size());
             continue;
           }
           for (int t = 0; t < l.size(); ++t) {
             if (l.at(t).startsWith(QLatin1Char('-'))) continue;
             const QString donde = QStringLiteral("%1 block %2").arg(idioma(i, p.bloques)).arg(t + 1);
             // Jobs on entries 1-3 at least; the modules heading on entry 6; modules after it.
             for (int e = 1; e <= 3; ++e)
               if (b.at(26 * t + e).trimmed().isEmpty()) fallos << donde + QStringLiteral(": entry %1 is empty").arg(e);
             const QString seis = b.at(26 * t + 6);
             // In basic lists the modules heading starts with a blank, in the other lists with
             // '-'.
             const bool basica = QLatin1String(p.lista) == QLatin1String("fpba");
             if (basica ? !seis.startsWith(QLatin1Char(' ')) : !seis.startsWith(QLatin1Char('-')))
               fallos << donde + QStringLiteral(": entry 6 is not the modules heading");
             int modulos = 0;
             // Entries 7 to 25 are module lines; at least four must be filled.
             for (int e = 7; e <= 25; ++e) modulos += !b.at(26 * t + e).trimmed().isEmpty();
             if (modulos < 4) fallos << donde + QStringLiteral(": %1 modules").arg(modulos);
           }
         }
       // Higher level: all five job entries are filled, so that the heading is recognised.
       const QStringList fp = lineas(c, QStringLiteral("cas/fp"));
       const QStringList b = lineas(c, QStringLiteral("cas/asignafp"));
       // The loop stops at the last whole block of the file.
       for (int t = 0; t < fp.size() && 26 * t + 25 < b.size(); ++t)
         if (!fp.at(t).startsWith(QLatin1Char('-')) && b.at(26 * t + 5).trimmed().isEmpty())
           fallos << QStringLiteral("cas/asignafp block %1: entry 5 is empty").arg(t + 1);
     }},
    {"EstadisticaPorFamilia",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // fami_estad.txt lives in the root, one line per family.
       const QStringList l = lineas(c, QStringLiteral("fami_estad.txt"));
       if (l.size() != kFamilias) fallos << QStringLiteral("fami_estad.txt has %1 lines").arg(l.size());
       for (int n = 0; n < l.size(); ++n) {
         const QString s = l.at(n).trimmed();
         bool a = false, b = false;
         // The trimmed line is cut into two 5-character numbers: "12.5  3.0" gives 12.5 and 3.0.
         // Both must parse and lie in 0..23; trimming first means leading blanks do not shift the
         // fields.
         const double estudios = s.left(5).trimmed().toDouble(&a), empleos = s.mid(5, 5).trimmed().toDouble(&b);
         if (!a || !b || estudios < 0 || empleos < 0 || estudios > 23.0 || empleos > 23.0)
           fallos << QStringLiteral("fami_estad.txt:%1 \"%2\"").arg(n + 1).arg(l.at(n));
       }
     }},
});

// The places as start-up reads them: regions, the four lists and the three places tables.
struct LugaresLeidos {
  // lineas[k] is the count read from lu(k+1) and lu[k] its lines, 0-based.
  int lineas[4] = {0, 0, 0, 0};
  QStringList lu[4];  // as read (60 columns)
};

// Loads the places globals through the program's readers under fake services; each call reloads
// every table, and the readers' messages join the caller's failures.
LugaresLeidos cargarLugares(const CarpetaDatos& c, QStringList& fallos) {
  platform::ServiciosFalsos falsos;
  platform::ConServicios con(falsos);
  LugaresLeidos l;
  // CodigosFP is loaded before the rows look slots up by code.
  CargarCodigosFP();
  LeerFicheroLineas(c.ruta(QStringLiteral("comunida")), *Comunidades, NumComunidades, AnchoCorto);
  // Pointers to the four global tables and counts, so one loop reads lu1 to lu4.
  tipoarray* const tablas[4] = {&*LineasLu1, &*LineasLu2, &*LineasLu3, &*LineasLu4};
  int* const cuentas[4] = {&NumLugares1, &NumLugares2, &NumLugares3, &NumLugares4};
  for (int k = 0; k < 4; ++k) {
    LeerFicheroLineas(c.ruta(QStringLiteral("lu%1").arg(k + 1)), *tablas[k], *cuentas[k], AnchoLinea);
    l.lineas[k] = *cuentas[k];
    // 1-based table entries are copied into a 0-based list.
    for (int n = 1; n <= *cuentas[k]; ++n) l.lu[k] << (*tablas[k])[n].str();
  }
  LeerLugaresGS(c.ruta(QStringLiteral("datluggsphp")));
  LeerLugaresGM(c.ruta(QStringLiteral("datluggmphp")));
  LeerLugaresBasica(c.ruta(QStringLiteral("datlugbasphp")));
  LeerComarcas(c.ruta(QStringLiteral("comarcas")), NumComarcas, 20);
  LeerComarcasM(c.ruta(QStringLiteral("comarcasm")), NumComarcasM, 25);
  fallos << falsos.mensajes;
  return l;
}

// The region of each slot from comunida (0 when the file is wrong).
QList<int> regionDeSlot() {
  // 65 entries so that r[s] is slot s; index 0 stays 0.
  QList<int> r(65, 0);
  for (int reg = 1; reg <= 19; ++reg) {
    const int desde = Comunidades[reg].str().left(2).toInt();
    const int hasta = reg < 19 ? Comunidades[reg + 1].str().left(2).toInt() - 1 : 64;
    // A first slot that parses to 0 fills nothing.
    for (int s = desde; s >= 1 && s <= hasta && s <= 64; ++s) r[s] = reg;
  }
  return r;
}

// nivel 0, 1 and 2 pick the higher, intermediate and basic places tables; k picks the list lu1 to
// lu4.
TlugaresDatos* lugares(int nivel, int k) {
  static TlugaresDatos* const t[3][4] = {{&LugaresGS1, &LugaresGS2, &LugaresGS3, &LugaresGS4},
                                         {&LugaresGM1, &LugaresGM2, &LugaresGM3, &LugaresGM4},
                                         {&LugaresBasica1, &LugaresBasica2, &LugaresBasica3, &LugaresBasica4}};
  return t[nivel][k];
}

SENDARA_INVARIANTES({
    {"ComunidadesYProvincias",
     [](const CarpetaDatos& c, QStringList& fallos) {
       cargarLugares(c, fallos);
       if (NumComunidades != 83) fallos << QStringLiteral("comunida has %1 lines, not 83").arg(NumComunidades);
       if (NumComunidades < 83) return;
       int slot = 1;
       for (int r = 1; r <= 19; ++r) {
         const int primera = Comunidades[r].str().left(2).toInt();
         // Regions must start at consecutive slots from 1, each right after the previous region's
         // range.
         if (primera != slot) fallos << QStringLiteral("comunida:%1 first slot %2, expected %3").arg(r).arg(primera).arg(slot);
         const int siguiente = r < 19 ? Comunidades[r + 1].str().left(2).toInt() : 65;
         for (int s = primera; s < siguiente && s <= 64; ++s) {
           if (Comunidades[19 + s].str().left(2).toInt() != r)
             fallos << QStringLiteral("comunida:%1 is slot %2 of region %3").arg(19 + s).arg(s).arg(r);
           // The first character of a CodigosFP code names the places list, so a region's slots
           // must all lie in one list.
           if (CodigosFP[s].str().at(0) != CodigosFP[primera].str().at(0))
             fallos << QStringLiteral("region %1 spans two places lists (slot %2)").arg(r).arg(s);
         }
         slot = siguiente;
       }
       if (slot != 65) fallos << QStringLiteral("the regions do not cover the 64 slots");
       int n = 0;
       // comuint must give 19 lines, none empty and none holding "://".
       LeerComunidadesInt(c.ruta(QStringLiteral("comuint")), n);
       if (n != 19) fallos << QStringLiteral("comuint has %1 lines").arg(n);
       for (int r = 1; r <= n; ++r)
         if (LineasComuintCompleta[r].isEmpty() || LineasComuintCompleta[r].contains(QStringLiteral("://")))
           fallos << QStringLiteral("comuint:%1 \"%2\"").arg(r).arg(LineasComuintCompleta[r]);
     }},
    {"ListasDeLugaresPorSeccionYBloques",
     [](const CarpetaDatos& c, QStringList& fallos) {
       const LugaresLeidos l = cargarLugares(c, fallos);
       for (int k = 0; k < 4; ++k) {
         const QString rel = QStringLiteral("lu%1").arg(k + 1);
         // Letters of this list: the second character of each slot code whose first is this list's
         // digit, so "2B" gives list 2 the letter B.
         QSet<QChar> letras;
         for (int s = 1; s <= 64; ++s)
           if (CodigosFP[s].str().at(0) == QChar(u'1' + k)) letras.insert(CodigosFP[s].str().at(1));
         QSet<QChar> vistas;
         for (int n = 0; n < l.lu[k].size(); ++n) {
           const QString& s = l.lu[k].at(n);
           // Each line's first character must be one of those letters.
           if (!letras.contains(s.at(0))) fallos << QStringLiteral("%1:%2 letter %3 belongs to no slot of this list").arg(rel).arg(n + 1).arg(s.at(0));
           vistas.insert(s.at(0));
           if (s.mid(1, 17).trimmed().isEmpty()) fallos << QStringLiteral("%1:%2 has no locality").arg(rel).arg(n + 1);
           // A locality of 17 characters is kept apart from the centre's name.
           if (!EsCorteLargo(QChar(u'1' + k), s.at(0)) && s.size() > 18 &&
               s.at(17) != QLatin1Char(' ') && s.at(18) != QLatin1Char(' '))
             fallos << QStringLiteral("%1:%2 \"%3\" runs into the centre").arg(rel).arg(n + 1).arg(s.mid(1, 30));
           // Characters 45 to 53 hold the second column.
           if (s.mid(45, 9).trimmed().isEmpty()) fallos << QStringLiteral("%1:%2 has no second column").arg(rel).arg(n + 1);
         }
         // Letter A in lu4 and H in lu2 are not required to have lines; the block checks below
         // treat them as 5 and 8.
         for (QChar x : letras)
           if (!vistas.contains(x) && !(k == 3 && x == QLatin1Char('A')) && !(k == 1 && x == QLatin1Char('H')))
             fallos << QStringLiteral("%1: no line of letter %2").arg(rel).arg(x);
         // Raw lines: the 54 columns keep within the 60 bytes of the table.
         for (const QByteArray& b : c.crudas(rel))
           if (platform::BytesUtf8(Latin1AUtf8(b.left(54))) > 60) fallos << rel + QStringLiteral(": a line over 60 bytes: ") + Latin1AUtf8(b);
       }
       // lu4: after the first "5" line only Catalan letters, before it none; the code of
       // each block line names a district other than the Barcelonès and the separator.
       const auto bloque = [&](int k, QChar primera, const QString& dentro, QChar fin, QChar alias, QChar por,
                               auto&& valido) {
         // The block runs from the first line whose letter, with the alias mapped, is primera, up
         // to the first line with letter fin, or to the end when fin is QChar(); hasta is fixed at
         // the first fin only.
         const QStringList& lu = l.lu[k];
         int desde = -1, hasta = static_cast<int>(lu.size());
         for (int n = 0; n < lu.size(); ++n) {
           const QChar x = lu.at(n).at(0) == alias ? por : lu.at(n).at(0);
           if (desde < 0 && x == primera) desde = n;
           if (fin != QChar() && desde >= 0 && x == fin && hasta == lu.size()) hasta = n;
         }
         // Without a first line the block is reported and not checked further.
         if (desde < 0) {
           fallos << QStringLiteral("lu%1: the block has no first line").arg(k + 1);
           return;
         }
         QSet<QString> usados;
         for (int n = 0; n < lu.size(); ++n) {
           const bool en = n >= desde && n < hasta;
           const QChar x = lu.at(n).at(0) == alias ? por : lu.at(n).at(0);
           // Lines inside the block must have a letter of dentro and lines outside must not; the
           // raw letter is used here, so the alias must also be listed in dentro.
           if (en != dentro.contains(lu.at(n).at(0)))
             fallos << QStringLiteral("lu%1:%2 letter %3 %4 the block").arg(k + 1).arg(n + 1).arg(lu.at(n).at(0)).arg(en ? "inside" : "outside");
           if (en) {
             // The code is the mapped letter plus the character at index 44; index 43 must be
             // blank so the name does not touch it, and lines outside the block keep index 44
             // blank.
             const QString codigo = QString(x) + lu.at(n).at(44);
             if (!valido(codigo)) fallos << QStringLiteral("lu%1:%2 code \"%3\" names no district or zone").arg(k + 1).arg(n + 1).arg(codigo);
             usados.insert(codigo);
             if (lu.at(n).at(43) != QLatin1Char(' ')) fallos << QStringLiteral("lu%1:%2 name reaches column 44").arg(k + 1).arg(n + 1);
           } else if (lu.at(n).at(44) != QLatin1Char(' ')) {
             fallos << QStringLiteral("lu%1:%2 has a code outside the block").arg(k + 1).arg(n + 1);
           }
         }
         return;
       };
       QSet<QString> comarcasUsadas, zonasUsadas;
       // lu4: codes must be district codes other than districts 37 and 46; each match is recorded
       // for the coverage check.
       bloque(3, QLatin1Char('5'), QStringLiteral("5A6789"), QChar(), QLatin1Char('A'), QLatin1Char('5'), [&](const QString& cod) {
         for (int d = 1; d <= NumComarcas; ++d)
           if (d != 37 && d != 46 && CodigosComarcas[d].str() == cod) {
             comarcasUsadas.insert(cod);
             return true;
           }
         return false;
       });
       // lu2: the block starts at 8 and ends before D, H counting as 8; codes must match the code
       // of the first district of one of the 28 zones.
       bloque(1, QLatin1Char('8'), QStringLiteral("8H9ABC"), QLatin1Char('D'), QLatin1Char('H'), QLatin1Char('8'), [&](const QString& cod) {
         for (int z = 1; z <= 28; ++z)
           if (ComarcasPorGrupo[z][1] > 0 && CodigosComarcasM[ComarcasPorGrupo[z][1]].str() == cod) {
             zonasUsadas.insert(cod);
             return true;
           }
         return false;
       });
       // Every district but 37 and 46 needs a block line in lu4, and each of the 28 zones one in
       // lu2.
       for (int d = 1; d <= NumComarcas; ++d)
         if (d != 37 && d != 46 && !comarcasUsadas.contains(CodigosComarcas[d].str()))
           fallos << QStringLiteral("district %1 (%2) has no centre").arg(d).arg(NombresComarcas[d]);
       for (int z = 1; z <= 28; ++z)
         if (ComarcasPorGrupo[z][1] == 0 || !zonasUsadas.contains(CodigosComarcasM[ComarcasPorGrupo[z][1]].str()))
           fallos << QStringLiteral("zone %1 has no centre").arg(z);
     }},
    {"ComarcasYZonas",
     [](const CarpetaDatos& c, QStringList& fallos) {
       cargarLugares(c, fallos);
       // The districts file must give 56 to 60 lines.
       if (NumComarcas < 56 || NumComarcas > 60) fallos << QStringLiteral("comarcas has %1 lines").arg(NumComarcas);
       QSet<int> numeros;
       QSet<QString> codigos;
       // OrdenComarcas[1..41] must hold 41 different values.
       for (int n = 1; n <= 41; ++n) numeros.insert(OrdenComarcas[n]);
       if (numeros.size() != 41) fallos << QStringLiteral("comarcas: the numbers 1-41 are not all there once");
       for (int d = 1; d <= NumComarcas; ++d) codigos.insert(CodigosComarcas[d].str());
       if (codigos.size() != NumComarcas) fallos << QStringLiteral("comarcas: repeated codes");
       // District 37 must be the one whose name begins "Barcelon".
       if (!NombresComarcas[37].startsWith(QStringLiteral("Barcelon"))) fallos << QStringLiteral("district 37 is not the Barcelones");
       if (NumComarcasM > 100) fallos << QStringLiteral("comarcasm has %1 lines").arg(NumComarcasM);
       for (int z = 1; z <= 28; ++z) {
         int n = 0;
         // A zone needs at least two of its three district entries non-zero.
         for (int k = 1; k <= 3; ++k) n += ComarcasPorGrupo[z][k] > 0;
         if (n < 2) fallos << QStringLiteral("zone %1 has %2 lines, 2 or 3 wanted").arg(z).arg(n);
       }
     }},
    {"TitulosPorLugarDentroDeSusListas",
     [](const CarpetaDatos& c, QStringList& fallos) {
       const LugaresLeidos l = cargarLugares(c, fallos);
       const QList<int> region = regionDeSlot();
       const char* listas[3] = {"cas/fp", "cas/fp2", "cas/fpba"};
       const char* tablas[3] = {"datluggsphp", "datluggmphp", "datlugbasphp"};
       // Each places table carries one row per line of the four lists together.
       const int total = l.lineas[0] + l.lineas[1] + l.lineas[2] + l.lineas[3];
       int conGS = 0;
       for (int nivel = 0; nivel < 3; ++nivel) {
         const QStringList titulos = lineas(c, QString::fromLatin1(listas[nivel]));
         if (numLineas(c, QString::fromLatin1(tablas[nivel])) != total)
           fallos << QStringLiteral("%1 has %2 lines, the places lists %3").arg(tablas[nivel]).arg(numLineas(c, QString::fromLatin1(tablas[nivel]))).arg(total);
         // regionesDe gathers, per title, the regions it is taught in; provinciaConTitulo marks,
         // per list digit and letter, whether any place there teaches a title.
         QMap<int, QSet<int>> regionesDe;
         QMap<QString, bool> provinciaConTitulo;
         for (int k = 0; k < 4; ++k)
           for (int r = 1; r <= l.lineas[k]; ++r) {
             // fila[0] is the number of titles, at most 25, and fila[1..] the title lines.
             const auto& fila = (*lugares(nivel, k))[r];
             const QString donde = QStringLiteral("%1 row %2 of lu%3").arg(tablas[nivel]).arg(r).arg(k + 1);
             if (fila[0] < 0 || fila[0] > 25) fallos << donde + QStringLiteral(": count %1").arg(fila[0]);
             QSet<int> vistos;
             int slot = 0;
             // The slot is found by list digit plus the place's letter; the last matching slot
             // wins, and 0 stays when none matches.
             for (int s = 1; s <= 64; ++s)
               if (CodigosFP[s].str() == QString(QChar(u'1' + k)) + l.lu[k].at(r - 1).at(0)) slot = s;
             // The cap at 25 keeps the reading inside the row even when the count is out of range.
             for (int j = 1; j <= qMin(fila[0], 25); ++j) {
               const int t = fila[j];
               // Each title must be a non-header line of the level's cas list and appear once per
               // place.
               if (t < 1 || t > titulos.size() || titulos.at(t - 1).startsWith(QLatin1Char('-')))
                 fallos << donde + QStringLiteral(": %1 is not a title line").arg(t);
               if (vistos.contains(t)) fallos << donde + QStringLiteral(": title %1 twice").arg(t);
               vistos.insert(t);
               regionesDe[t].insert(region.value(slot));
             }
             const QString prov = QString(QChar(u'1' + k)) + l.lu[k].at(r - 1).at(0);
             // A province counts as taught once any of its places has a title.
             provinciaConTitulo[prov] = provinciaConTitulo.value(prov) || fila[0] > 0;
             // conGS counts higher-level places with at least one title.
             if (nivel == 0 && fila[0] > 0) ++conGS;
           }
         // Every title is taught somewhere, in three regions at least.
         for (int t = 1; t <= titulos.size(); ++t)
           if (!titulos.at(t - 1).startsWith(QLatin1Char('-')) && regionesDe.value(t).size() < 3)
             fallos << QStringLiteral("%1: title %2 taught in %3 regions").arg(tablas[nivel]).arg(t).arg(regionesDe.value(t).size());
         // Only the higher level requires every province to have a title.
         if (nivel == 0)
           for (auto it = provinciaConTitulo.cbegin(); it != provinciaConTitulo.cend(); ++it)
             if (!it.value()) fallos << QStringLiteral("province %1 has no centre with a higher-level title").arg(it.key());
       }
       // At least 70% of all places must teach a higher-level title: with 1000 places, 700 are
       // needed.
       if (conGS * 10 < total * 7) fallos << QStringLiteral("only %1 of %2 centres teach a higher-level title").arg(conGS).arg(total);
     }},
});

SENDARA_INVARIANTES({
    {"CertificadosPorGrupoYFamilia",
     [](const CarpetaDatos& c, QStringList& fallos) {
       platform::ServiciosFalsos falsos;
       platform::ConServicios con(falsos);
       const QString codigos = QStringLiteral("123456789ABCDEFGHIJKLMNOPQ");
       for (int i = 0; i < 4; ++i) {
         int n = 0, nh = 0;
         auto cert = std::make_unique<tipoarray>();
         auto horas = std::make_unique<tipoarrayL>();
         LeerFicheroLineas(c.rutaIdioma(i, QStringLiteral("certifica")), *cert, n, AnchoLinea);
         LeerLineas90(c.rutaIdioma(i, QStringLiteral("certificah")), *horas, nh);
         const QString rel = idioma(i, "certifica");
         // certifica and certificah must have the same number of lines.
         if (n != nh) fallos << QStringLiteral("%1 has %2 lines, certificah %3").arg(rel).arg(n).arg(nh);
         if (n > kMaxLineas90 || n < 10) fallos << QStringLiteral("%1 has %2 lines").arg(rel).arg(n);
         QSet<QChar> enGrupo;
         // The first eight characters of each group line are family codes; every one met joins
         // enGrupo.
         for (int k = 1; k <= qMin(n, 9); ++k) {
           const QString s = (*cert)[k].str().left(8).trimmed();
           for (QChar x : s)
             if (!codigos.contains(x)) fallos << QStringLiteral("%1:%2 '%3' is not a family code").arg(rel).arg(k).arg(x);
             else enGrupo.insert(x);
           // Each group line of certificah must start with a kind code; these first characters
           // form the kinds allowed below.
           const QString h = (*horas)[k].str();
           if (h.isEmpty() || h.at(0) == QLatin1Char(' ')) fallos << QStringLiteral("%1h:%2 has no kind code").arg(rel).arg(k);
         }
         QString kinds;
         for (int k = 1; k <= qMin(nh, 9); ++k) kinds += (*horas)[k].str().left(1);
         QChar familia;
         int enFamilia = 0;
         for (int k = 10; k <= qMin(n, kMaxLineas90); ++k) {
           const QString s = (*cert)[k].str();
           if (s.mid(1, 1) == QStringLiteral("-")) {
             familia = s.at(0);
             enFamilia = 0;
             continue;
           }
           // A certificate must carry the open family's code, that family must be in some group,
           // and a family holds at most 15 certificates.
           if (s.at(0) != familia) fallos << QStringLiteral("%1:%2 does not follow its family line").arg(rel).arg(k);
           if (!enGrupo.contains(s.at(0))) fallos << QStringLiteral("%1:%2 family in no group").arg(rel).arg(k);
           if (++enFamilia > 15) fallos << QStringLiteral("%1:%2 more than 15 in the family").arg(rel).arg(k);
           const QString h = (*horas)[k].str();
           // In certificah, characters 0 to 2 are kind codes or blanks, 3 to 5 the hours and from
           // 7 the description; hours must parse positive, so " 60" passes and "  0" fails.
           for (int j = 0; j < 3 && j < h.size(); ++j)
             if (h.at(j) != QLatin1Char(' ') && !kinds.contains(h.at(j)))
               fallos << QStringLiteral("%1h:%2 kind '%3' unknown").arg(rel).arg(k).arg(h.at(j));
           if (SinBlancos(h.left(3))) fallos << QStringLiteral("%1h:%2 has no requirement").arg(rel).arg(k);
           if (SinBlancos(h.mid(7))) fallos << QStringLiteral("%1h:%2 has no description").arg(rel).arg(k);
           bool ok = false;
           const int hs = h.mid(3, 3).trimmed().toInt(&ok);
           if (!ok || hs <= 0) fallos << QStringLiteral("%1h:%2 hours \"%3\"").arg(rel).arg(k).arg(h.mid(3, 3));
         }
       }
       fallos << falsos.mensajes;
     }},
});

}  // namespace
