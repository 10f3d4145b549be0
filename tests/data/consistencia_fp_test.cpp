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
#include "platform/services.h"

namespace {

SENDARA_FICHEROS_IDIOMA({
    {"familias", 60, kMaxLineas},
    {"fp", 60, kMaxTitulosNivel},
    {"fp2", 60, kMaxTitulosNivel},
    {"fpba", 60, kMaxTitulosNivel},
    {"reqfp", 60, kMaxLineas},
    {"asignafp", 60, kMaxLineasAsignaturas},
    {"asignagm", 60, kMaxLineasAsignaturas},
    {"asignaba", 60, kMaxLineasAsignaturas},
});

constexpr int kFamilias = 26;

QStringList lineas(const CarpetaDatos& c, const QString& rel) {
  QStringList r;
  for (const QByteArray& l : c.crudas(rel)) r << Latin1AUtf8(l);
  return r;
}

QString idioma(int i, const char* f) { return QString::fromLatin1(CarpetasIdioma[i]) + QString::fromLatin1(f); }

int numLineas(const CarpetaDatos& c, const QString& rel) { return static_cast<int>(c.crudas(rel).size()); }

// Professions and questionnaire items that the number tables may name: the files' line
// counts when they are shipped, else the tables' bounds.
int profesiones(const CarpetaDatos& c) {
  return c.existe(QStringLiteral("cas/profesio")) ? numLineas(c, QStringLiteral("cas/profesio")) : 250;
}
int itemsGM(const CarpetaDatos& c) {
  return c.existe(QStringLiteral("cas/cuesgm")) ? numLineas(c, QStringLiteral("cas/cuesgm")) - 11 : 100;
}

// The family number that each line of a title list belongs to (0 for the arts and
// sports sections and for lines before the first header).
QList<int> familiaDeLinea(const QStringList& l) {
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

// Structure of one title list: 26 family headers named as the families file, then (fp,
// fp2) the arts headers "-|" and exactly one last sports header "-!".
void comprobarLista(const CarpetaDatos& c, int i, const char* fichero, bool basica, QStringList& fallos) {
  const QString rel = idioma(i, fichero);
  const QStringList l = lineas(c, rel);
  const QStringList familias = lineas(c, idioma(i, "familias"));
  QList<int> cab;
  for (int n = 0; n < l.size(); ++n) {
    if (l.at(n).trimmed().isEmpty()) fallos << QStringLiteral("%1:%2 is empty").arg(rel).arg(n + 1);
    if (l.at(n).startsWith(QLatin1Char('-'))) cab << n;
  }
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
  if (basica) {
    if (cab.size() != kFamilias) fallos << QStringLiteral("%1 has %2 headers, not 26").arg(rel).arg(cab.size());
    if (cab.last() != l.size() - 2)
      fallos << rel + QStringLiteral(": the last header must be followed by exactly one title");
    if (cab.last() + 1 > 255) fallos << rel + QStringLiteral(": a header beyond line 255");
    return;
  }
  int artes = 0, deportes = 0;
  for (int k = kFamilias; k < cab.size(); ++k) {
    const QChar m = l.at(cab.at(k)).size() > 1 ? l.at(cab.at(k)).at(1) : QChar();
    if (m == QLatin1Char('|')) {
      ++artes;
      if (deportes) fallos << QStringLiteral("%1:%2 arts header after the sports header").arg(rel).arg(cab.at(k) + 1);
    } else if (m == QLatin1Char('!')) {
      ++deportes;
      if (k != cab.size() - 1) fallos << QStringLiteral("%1:%2 the sports header is not the last").arg(rel).arg(cab.at(k) + 1);
    } else {
      fallos << QStringLiteral("%1:%2 a 27th header without '|' or '!'").arg(rel).arg(cab.at(k) + 1);
    }
  }
  for (int k = 0; k < kFamilias; ++k)
    if (l.at(cab.at(k)).size() > 1 && (l.at(cab.at(k)).at(1) == QLatin1Char('|') || l.at(cab.at(k)).at(1) == QLatin1Char('!')))
      fallos << QStringLiteral("%1:%2 a family header with a range mark").arg(rel).arg(cab.at(k) + 1);
  if (artes < 1) fallos << rel + QStringLiteral(": no arts header \"-|\"");
  if (deportes != 1) fallos << rel + QStringLiteral(": not exactly one sports header \"-!\"");
  if (cab.last() == l.size() - 1) fallos << rel + QStringLiteral(": the sports header has no titles");
}

std::unique_ptr<tipoarray> leerFamilias(const CarpetaDatos& c, int i, int& n) {
  auto t = std::make_unique<tipoarray>();
  LeerLineasSinRelleno(c.rutaIdioma(i, QStringLiteral("familias")), *t, n);
  return t;
}

SENDARA_INVARIANTES({
    {"FamiliasCodigosYGrupos",
     [](const CarpetaDatos& c, QStringList& fallos) {
       platform::ServiciosFalsos falsos;
       platform::ConServicios con(falsos);
       static const QRegularExpression kGrupo(QStringLiteral("^[0-9]{6}"));
       const QString codigos = QStringLiteral("123456789ABCDEFGHIJKLMNOPQ");
       for (int i = 0; i < 4; ++i) {
         int n = 0;
         const auto f = leerFamilias(c, i, n);
         const QString rel = idioma(i, "familias");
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
         comprobarLista(c, i, "fp", false, fallos);
         comprobarLista(c, i, "fp2", false, fallos);
         comprobarLista(c, i, "fpba", true, fallos);
         // Headers, their marks and the titles sit on the same lines in every language.
         for (const char* fi : {"fp", "fp2", "fpba"}) {
           const QStringList a = lineas(c, idioma(0, fi)), b = lineas(c, idioma(i, fi));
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
       const QStringList fp = lineas(c, QStringLiteral("cas/fp"));
       const int req = numLineas(c, QStringLiteral("cas/reqfp"));
       const int prof = profesiones(c);
       if (numLineas(c, QStringLiteral("datfpsphp")) != fp.size())
         fallos << QStringLiteral("datfpsphp has %1 lines, fp %2").arg(numLineas(c, QStringLiteral("datfpsphp"))).arg(fp.size());
       for (const QString& l : lineas(c, QStringLiteral("datfpsphp")))
         if (l.split(QLatin1Char(';')).size() != 24) fallos << QStringLiteral("datfpsphp: \"%1\" has not 24 fields").arg(l);
       LeerDatosFPS(c.ruta(QStringLiteral("datfpsphp")));
       const QList<int> fam = familiaDeLinea(fp);
       for (int t = 1; t <= qMin<int>(fp.size(), kMaxTitulosNivel); ++t) {
         const auto& r = DatosFPS[t];
         const QString donde = QStringLiteral("datfpsphp:%1").arg(t);
         if (fp.at(t - 1).startsWith(QLatin1Char('-'))) {
           for (int k = 1; k <= 24; ++k)
             if (r[k] != 0) fallos << donde + QStringLiteral(" is a header row with a non-zero field %1").arg(k);
           continue;
         }
         for (int k = 1; k <= 4; ++k)
           if (r[k] < 0 || r[k] > 13 || r[k] == 11 || r[k] == 12)
             fallos << donde + QStringLiteral(": itinerary group %1").arg(r[k]);
         if (r[1] == 0) fallos << donde + QStringLiteral(": no itinerary group");
         int requisitos = 0;
         for (int k = 5; k <= 17; ++k) {
           if (r[k] < 0 || r[k] > req) fallos << donde + QStringLiteral(": requirement line %1").arg(r[k]);
           requisitos += r[k] > 0;
         }
         if (requisitos < 3) fallos << donde + QStringLiteral(": fewer than 3 requirement lines");
         for (int k = 18; k <= 23; ++k)
           if (r[k] < 0 || r[k] > prof) fallos << donde + QStringLiteral(": profession %1").arg(r[k]);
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
       const int prof = profesiones(c), items = itemsGM(c);
       if (numLineas(c, QStringLiteral("datfpmphp")) != fp2.size())
         fallos << QStringLiteral("datfpmphp has %1 lines, fp2 %2").arg(numLineas(c, QStringLiteral("datfpmphp"))).arg(fp2.size());
       LeerDatosFPM(c.ruta(QStringLiteral("datfpmphp")));
       const QList<int> fam = familiaDeLinea(fp2);
       for (int t = 1; t <= qMin<int>(fp2.size(), kMaxTitulosNivel); ++t) {
         const auto& r = DatosFPM[t];
         const QString donde = QStringLiteral("datfpmphp:%1").arg(t);
         const bool cab = fp2.at(t - 1).startsWith(QLatin1Char('-'));
         for (int k = 1; k <= 3; ++k)
           if (r[k] < 0 || r[k] > prof || (cab && r[k])) fallos << donde + QStringLiteral(": profession %1").arg(r[k]);
         if (r[4] != (cab ? 0 : fam.at(t - 1))) fallos << donde + QStringLiteral(": family %1").arg(r[4]);
         for (int k = 5; k <= 7; ++k)
           if (r[k] < 0 || r[k] > items || (cab && r[k])) fallos << donde + QStringLiteral(": item %1").arg(r[k]);
       }
       fallos << falsos.mensajes;
     }},
    {"BloquesDeAsignaturasPorTitulo",
     [](const CarpetaDatos& c, QStringList& fallos) {
       struct Par {
         const char* lista;
         const char* bloques;
       };
       for (int i = 0; i < 4; ++i)
         for (const Par p : {Par{"fp", "asignafp"}, Par{"fp2", "asignagm"}, Par{"fpba", "asignaba"}}) {
           const QStringList l = lineas(c, idioma(i, p.lista));
           const QStringList b = lineas(c, idioma(i, p.bloques));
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
             const bool basica = QLatin1String(p.lista) == QLatin1String("fpba");
             if (basica ? !seis.startsWith(QLatin1Char(' ')) : !seis.startsWith(QLatin1Char('-')))
               fallos << donde + QStringLiteral(": entry 6 is not the modules heading");
             int modulos = 0;
             for (int e = 7; e <= 25; ++e) modulos += !b.at(26 * t + e).trimmed().isEmpty();
             if (modulos < 4) fallos << donde + QStringLiteral(": %1 modules").arg(modulos);
           }
         }
       // Higher level: all five job entries are filled, so that the heading is recognised.
       const QStringList fp = lineas(c, QStringLiteral("cas/fp"));
       const QStringList b = lineas(c, QStringLiteral("cas/asignafp"));
       for (int t = 0; t < fp.size() && 26 * t + 25 < b.size(); ++t)
         if (!fp.at(t).startsWith(QLatin1Char('-')) && b.at(26 * t + 5).trimmed().isEmpty())
           fallos << QStringLiteral("cas/asignafp block %1: entry 5 is empty").arg(t + 1);
     }},
    {"EstadisticaPorFamilia",
     [](const CarpetaDatos& c, QStringList& fallos) {
       const QStringList l = lineas(c, QStringLiteral("fami_estad.txt"));
       if (l.size() != kFamilias) fallos << QStringLiteral("fami_estad.txt has %1 lines").arg(l.size());
       for (int n = 0; n < l.size(); ++n) {
         const QString s = l.at(n).trimmed();
         bool a = false, b = false;
         const double estudios = s.left(5).trimmed().toDouble(&a), empleos = s.mid(5, 5).trimmed().toDouble(&b);
         if (!a || !b || estudios < 0 || empleos < 0 || estudios > 23.0 || empleos > 23.0)
           fallos << QStringLiteral("fami_estad.txt:%1 \"%2\"").arg(n + 1).arg(l.at(n));
       }
     }},
});

}  // namespace
