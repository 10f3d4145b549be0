// Consistency rows for the questionnaires of the data folder: the ESO itineraries
// questionnaire and its groups, the intermediate-level questionnaire, the degree-advice
// check lists and their groups, and the professions questionnaire with the links that
// degrees and vocational titles make to its professions. A check that damaged copies of
// the files are caught by their rows closes the file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "data/consistencia.h"
#include "data/enlace.h"
#include "data/enlace_profesiones.h"
#include "support/servicios_falsos.h"
#include "platform/texto.h"

namespace {

// Registers the language files that these rows read, each by name with two bounds; the damage test
// asks FicherosIdioma() for the names and copies each of them from all four language folders.
SENDARA_FICHEROS_IDIOMA({
    {"cuestion", 60, kMaxLineas},
    {"cuesgm", 75, kCabeceraGM + kMaxItemsGM},
    {"cualidad", 60, kMaxLineas},
    {"interes", 60, kMaxLineas},
    {"activida", 60, kMaxActividades},
    {"profesio", 200, kMaxProfesiones},
    {"fracortas", 200, kMaxFrasesCortas},
    {"fralargas", 300, kMaxFrasesLargas},
});

// The lines of a language file as a line reader of the program stores them (1-based;
// [0] unused).
QStringList leerLineas(const CarpetaDatos& c, int idioma, const char* fichero, int ancho) {
  // Slot 0 holds an empty string so that r.at(q) is line q, the way the readers' tables are
  // numbered; the line count is therefore r.size() - 1.
  QStringList r{QString()};
  int n = 0;
  // Widths above 60 go through the 75-column reader and its wider table, narrower ones through the
  // plain reader: "cuesgm" at 75 takes this branch, "cuestion" at 50 the other. Both readers
  // report the number of lines read in n.
  if (ancho > 60) {
    auto t = std::make_unique<tipoarray2>();
    LeerLineas75(c.rutaIdioma(idioma, QString::fromLatin1(fichero)), *t, n, ancho);
    // Only entries 1..n are copied, so whatever the table holds beyond the lines read never
    // reaches the checks.
    for (int i = 1; i <= n; ++i) r << (*t)[i].str();
  } else {
    auto t = std::make_unique<tipoarray>();
    LeerFicheroLineas(c.rutaIdioma(idioma, QString::fromLatin1(fichero)), *t, n, ancho);
    for (int i = 1; i <= n; ++i) r << (*t)[i].str();
  }
  return r;
}

// Takes the character at a 1-based column and gives its digit value, or -1 when the line is
// shorter or the character is not a digit: for "35Me gusta mucho" column 1 gives 3 and column 2
// gives 5, for "X1Texto" column 1 gives -1.
int digito(const QString& s, int columna) {
  const QChar ch = s.size() >= columna ? s.at(columna - 1) : QChar();
  return ch.isDigit() ? ch.digitValue() : -1;
}

// A group table of the root as the program reads it, with the raw lines checked: 20
// lines "n;i1;...;in" with n fields after the count.
using LectorGrupos = void (*)(const QString&);
// Reports each bad raw line instead of stopping, then always runs the reader on the root file, so
// the global group table that the caller inspects next is filled even when the raw lines were
// wrong.
void comprobarTablaGrupos(const CarpetaDatos& c, const char* fichero, LectorGrupos leer, QStringList& fallos) {
  const QString nombre = QString::fromLatin1(fichero);
  const auto& crudas = c.crudas(nombre);
  // A wrong line count is reported, but the loop still checks every line that is present.
  if (crudas.size() != kMaxGruposCuestionario) fallos << QStringLiteral("%1 has %2 lines, not %3").arg(nombre).arg(crudas.size()).arg(kMaxGruposCuestionario);
  for (int g = 0; g < crudas.size(); ++g) {
    // Bytes are taken as Latin-1 and split on ';', so an empty line still gives one empty field
    // and campos.at(0) always exists.
    const QStringList campos = QString::fromLatin1(crudas.at(g)).split(QLatin1Char(';'));
    bool ok = false;
    const int n = campos.at(0).toInt(&ok);
    // The count must parse, lie in 0..kMaxItemsGrupo and be followed by exactly that many fields:
    // "2;40;41" passes, "3;40;41" fails with 3 against 2 items, and a trailing ';' adds an empty
    // field that breaks the match. The item values themselves are not range-checked here.
    if (!ok || n < 0 || n > kMaxItemsGrupo || campos.size() != n + 1)
      fallos << QStringLiteral("%1:%2: the count %3 does not match its %4 items (at most %5)")
                    .arg(nombre)
                    .arg(g + 1)
                    .arg(campos.at(0))
                    .arg(campos.size() - 1)
                    .arg(kMaxItemsGrupo);
  }
  leer(c.ruta(nombre));
}

// ---------------------------------------------------------------------------
// Professions files, cut by character as the professions window reads them
// ---------------------------------------------------------------------------

struct TablasProfesiones {
  QStringList actividades;                 // codes
  QList<QPair<QString, QString>> cortas;   // codes of each short sentence
  // One profession line: two activity codes at characters 0-3 and 5-8, a trimmed name from
  // characters 10-49, and two short-sentence numbers from characters 50-52 and 53-55, 0 when blank
  // or not a number.
  struct Prof {
    QString codigo, codigo2, nombre;
    int frase1 = 0, frase2 = 0;
  };
  QList<Prof> profesiones;
  // Slots of four blanks are left out, so a list holds from none to four codes.
  QList<QStringList> largas;  // the codes each long sentence names
};

// Each line with 22 blanks appended, converted, then cut by character.
QStringList lineasProfesiones(const CarpetaDatos& c, int idioma, const char* fichero) {
  QStringList r;
  // The 22 blanks let fixed fields near the end of a short line read as blanks: a profession line
  // that stops after its name still yields blank sentence fields, which numeroFrase turns into 0.
  for (const QByteArray& l : c.crudas(RelativaIdioma(idioma, fichero))) r << Latin1AUtf8(l) + QString(22, QLatin1Char(' '));
  return r;
}

// Gives the trimmed field as a number, or 0 when it does not parse: "65 " gives 65 and "   " gives
// 0, which the checks read as no sentence.
int numeroFrase(const QString& campo) {
  bool ok = false;
  const int v = platform::TrimPas(campo).toInt(&ok);
  return ok ? v : 0;
}

// Reads activida, fracortas, profesio and fralargas of one language into the tables in file order,
// so list index k holds line k + 1 of its file.
TablasProfesiones leerProfesiones(const CarpetaDatos& c, int idioma) {
  TablasProfesiones p;
  for (const QString& l : lineasProfesiones(c, idioma, "activida")) p.actividades << l.mid(0, 4);
  for (const QString& l : lineasProfesiones(c, idioma, "fracortas")) p.cortas.append({l.mid(0, 4), l.mid(5, 4)});
  for (const QString& l : lineasProfesiones(c, idioma, "profesio"))
    p.profesiones.append({l.mid(0, 4), l.mid(5, 4), platform::TrimPas(l.mid(10, 40)), numeroFrase(l.mid(50, 3)),
                          numeroFrase(l.mid(53, 3))});
  for (const QString& l : lineasProfesiones(c, idioma, "fralargas")) {
    QStringList cs;
    for (int k = 0; k < 4; ++k)
      if (const QString cod = l.mid(115 + 5 * k, 4); cod != QStringLiteral("    ")) cs << cod;
    p.largas << cs;
  }
  return p;
}

// The short sentences the rounds deal for a choice of long sentences.
int frasesRecogidas(const TablasProfesiones& p, const QList<int>& elegidas) {
  // Joins the codes of the chosen long sentences without repeats, so choosing the same sentence
  // twice counts it once.
  QStringList codigos;
  for (int l : elegidas)
    for (const QString& c : p.largas.at(l))
      if (!codigos.contains(c)) codigos << c;
  QSet<int> frases;
  // Every profession whose first or second code is among the joined codes adds its non-zero
  // sentence numbers to a set, so a number shared by several professions counts once: professions
  // with sentences (3, 7) and (3, 0) give {3, 7}, a result of 2.
  for (const TablasProfesiones::Prof& pr : p.profesiones)
    for (const QString& c : codigos)
      if (pr.codigo == c || pr.codigo2 == c)
        for (int f : {pr.frase1, pr.frase2})
          if (f > 0) frases.insert(f);
  return static_cast<int>(frases.size());
}

// Registers the rows under the names InvariantePorNombre looks up; each lambda receives the data
// folder and appends one message per failure.
SENDARA_INVARIANTES({
    {"CuestionESOClasesEscalasYGrupos",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // ServiciosFalsos is bound through ConServicios for the row's scope; the messages it
       // gathers while the program's readers run are appended as failures at the end of the row.
       platform::ServiciosFalsos falsos;
       platform::ConServicios con(falsos);
       // Allowed values of the weight class in column 1 of each question line.
       static const QList<int> kClases = {2, 3, 4, 5, 8, 9};
       const QStringList cas = leerLineas(c, 0, "cuestion", 50);
       // One less than the list size because of the empty slot 0; this count bounds the question
       // numbers the groups may name.
       const int preguntas = static_cast<int>(cas.size()) - 1;
       if (preguntas <= kPrimeraParteESO) fallos << QStringLiteral("cas/cuestion: %1 questions, the second part is missing").arg(preguntas);
       for (int i = 0; i < 4; ++i) {
         // Language 0 reuses the lines already read; the other three are read at the same width.
         const QStringList l = i == 0 ? cas : leerLineas(c, i, "cuestion", 50);
         for (int q = 1; q < l.size(); ++q) {
           const QString donde = QStringLiteral("%1:%2").arg(RelativaIdioma(i, "cuestion")).arg(q);
           // Column 1 is the weight class and column 2 the answer scale: the damaged "35Me gusta
           // mucho" gives class 3 and scale 5, which breaks the fifth-answer rule below.
           const int clase = digito(l.at(q), 1), escala = digito(l.at(q), 2);
           if (!kClases.contains(clase)) fallos << donde + QStringLiteral(": weight class not 2, 3, 4, 5, 8 or 9");
           if (escala < 2 || escala > 5) fallos << donde + QStringLiteral(": answer scale not 2 to 5");
           // The fifth answer scores only in classes 8 and 9.
           if (escala == 5 && clase < 8) fallos << donde + QStringLiteral(": five answers in a class that gives the fifth nothing");
           if (platform::TrimPas(l.at(q).mid(2)).isEmpty()) fallos << donde + QStringLiteral(": no question text");
           // Other languages must copy the first two columns of the cas line with the same number;
           // their lines past cas's count are not compared. The damaged "26Outra escala" also
           // fails the scale range with 6.
           if (i > 0 && q < cas.size() && l.at(q).left(2) != cas.at(q).left(2))
             fallos << donde + QStringLiteral(": class and scale differ from cas's");
         }
       }
       // After this call CuestionarioESO[g][0] holds group g's question count and [g][1..n] its
       // question numbers.
       comprobarTablaGrupos(c, "cuestioeso", LeerCuestionarioESO, fallos);
       for (int g = 1; g <= kMaxGruposCuestionario; ++g) {
         const int n = CuestionarioESO[g][0];
         // Only the last group may be empty.
         if (n == 0 && g < kMaxGruposCuestionario) fallos << QStringLiteral("cuestioeso:%1 has no questions").arg(g);
         bool primeraParte = false;
         for (int k = 1; k <= n; ++k) {
           const int q = CuestionarioESO[g][k];
           // A number outside 1..preguntas is reported, such as 999 in the damaged "2;36;999" when
           // cas has fewer questions; the first-part flag only takes numbers in
           // 1..kPrimeraParteESO.
           if (q < 1 || q > preguntas) fallos << QStringLiteral("cuestioeso:%1 names question %2 of %3").arg(g).arg(q).arg(preguntas);
           primeraParte = primeraParte || (q >= 1 && q <= kPrimeraParteESO);
         }
         // The short test divides by the first-part questions of rows 14 to 19.
         if (g > 13 && g < kMaxGruposCuestionario && !primeraParte)
           fallos << QStringLiteral("cuestioeso:%1 has no question of the first part").arg(g);
       }
       fallos << falsos.mensajes;
     }},
    {"CuesgmAreasYEnunciados",
     [](const CarpetaDatos& c, QStringList& fallos) {
       platform::ServiciosFalsos falsos;
       platform::ConServicios con(falsos);
       const QStringList cas = leerLineas(c, 0, "cuesgm", 75);
       // Statements are the lines after the kCabeceraGM header lines, so the count leaves out both
       // slot 0 and the header.
       const int items = static_cast<int>(cas.size()) - 1 - kCabeceraGM;
       if (items < 1) fallos << QStringLiteral("cas/cuesgm has no statements");
       for (int i = 0; i < 4; ++i) {
         const QStringList l = i == 0 ? cas : leerLineas(c, i, "cuesgm", 75);
         QSet<int> areas;
         for (int n = 1; n < l.size(); ++n) {
           const QString donde = QStringLiteral("%1:%2").arg(RelativaIdioma(i, "cuesgm")).arg(n);
           if (platform::TrimPas(l.at(n)).isEmpty()) fallos << donde + QStringLiteral(" is blank");
           // Header lines only need text; the area checks start with the first statement.
           if (n <= kCabeceraGM) continue;
           // Columns 1 and 2 are the first and second area, a second area of 0 meaning none;
           // "X1Texto sin digitos" gives -1 for the first and is reported.
           const int a = digito(l.at(n), 1), a2 = digito(l.at(n), 2);
           if (a < 0 || a2 < 0) fallos << donde + QStringLiteral(" does not start with two digits");
           if (a2 != 0 && a2 == a) fallos << donde + QStringLiteral(": the second area repeats the first");
           // Only the first area counts toward coverage, with digit 0 standing for area 10, so
           // areas 1 to 10 each need a statement whose first column names them.
           areas.insert(a == 0 ? 10 : a);
           if (i > 0 && n < cas.size() && l.at(n).left(2) != cas.at(n).left(2))
             fallos << donde + QStringLiteral(": areas differ from cas's");
         }
         for (int a = 1; a <= 10; ++a)
           if (!areas.contains(a)) fallos << QStringLiteral("%1: area %2 has no statement").arg(RelativaIdioma(i, "cuesgm")).arg(a);
       }
       // Titles point to statements; once they do, every statement leads to a title.
       const auto fpm = Registros(c, "datfpmphp");
       QSet<int> alcanzados;
       for (int t = 0; t < fpm.size(); ++t)
         for (int col = 4; col < 7 && col < fpm.at(t).size(); ++col) {
           const int v = fpm.at(t).at(col);
           if (v < 0 || v > items) fallos << QStringLiteral("datfpmphp:%1 field %2 names statement %3 of %4").arg(t + 1).arg(col + 1).arg(v).arg(items);
           if (v > 0) alcanzados.insert(v);
         }
       // Coverage is only required once some title names a statement, so a table with all these
       // fields 0 passes this row.
       if (!alcanzados.isEmpty())
         for (int k = 1; k <= items; ++k)
           if (!alcanzados.contains(k)) fallos << QStringLiteral("cuesgm statement %1 leads to no intermediate-level title").arg(k);
       fallos << falsos.mensajes;
     }},
    {"ConsejoGruposConItems",
     [](const CarpetaDatos& c, QStringList& fallos) {
       platform::ServiciosFalsos falsos;
       platform::ConServicios con(falsos);
       // One questionnaire: its item file, its root group table, the reader that fills the group
       // table, a pointer to that table, and the smallest item count allowed in cas.
       struct Test {
         const char* fichero;
         const char* tabla;
         LectorGrupos leer;
         const tipoarrayCues* grupos;
         int minimo;
       };
       // &* turns each global into a plain pointer to its table; qualities need at least 80 items
       // in cas, interests 1.
       const Test tests[] = {{"cualidad", "cuestiocua", LeerCuestionarioCualidades, &*CuestionarioCualidades, 80},
                             {"interes", "cuestioint", LeerCuestionarioIntereses, &*CuestionarioIntereses, 1}};
       for (const Test& t : tests) {
         // The raw line count of the cas file bounds the item numbers the groups may name.
         const auto items = c.crudas(RelativaIdioma(0, t.fichero)).size();
         if (items < t.minimo) fallos << QStringLiteral("cas/%1 has %2 items, at least %3").arg(t.fichero).arg(items).arg(t.minimo);
         for (int i = 0; i < 4; ++i)
           for (const QByteArray& l : c.crudas(RelativaIdioma(i, t.fichero)))
             if (platform::TrimPas(Latin1AUtf8(l)).isEmpty()) fallos << RelativaIdioma(i, t.fichero) + QStringLiteral(" has a blank item");
         comprobarTablaGrupos(c, t.tabla, t.leer, fallos);
         for (int g = 1; g <= kMaxGruposCuestionario; ++g) {
           const int n = (*t.grupos)[g][0];
           // Groups 1-12 divide by their item count; the rest are not used.
           if (g <= 12 && n == 0) fallos << QStringLiteral("%1:%2 has no items").arg(t.tabla).arg(g);
           // Groups 13 and above must stay empty.
           if (g > 12 && n != 0) fallos << QStringLiteral("%1:%2 should be 0").arg(t.tabla).arg(g);
           for (int k = 1; k <= n; ++k)
             if ((*t.grupos)[g][k] < 1 || (*t.grupos)[g][k] > items)
               fallos << QStringLiteral("%1:%2 names item %3 of %4").arg(t.tabla).arg(g).arg((*t.grupos)[g][k]).arg(items);
         }
       }
       fallos << falsos.mensajes;
     }},
    {"ProfesionesCodigosYFrases",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // Read once and used both as language 0 and as the reference for the other languages.
       const TablasProfesiones cas = leerProfesiones(c, 0);
       for (int i = 0; i < 4; ++i) {
         const TablasProfesiones p = i == 0 ? cas : leerProfesiones(c, i);
         // CarpetasIdioma[i] is joined straight to file names in the messages, as in
         // "galego/profesio".
         const QString idioma = QString::fromLatin1(CarpetasIdioma[i]);
         // Codes and numbers are the same in every language.
         if (i > 0) {
           // QList comparison matches order and values, so a reordered or missing line also
           // differs.
           if (p.actividades != cas.actividades) fallos << idioma + QStringLiteral("activida: codes differ from cas's");
           if (p.cortas != cas.cortas) fallos << idioma + QStringLiteral("fracortas: codes differ from cas's");
           if (p.largas != cas.largas) fallos << idioma + QStringLiteral("fralargas: codes differ from cas's");
           // Professions are compared pairwise up to the shorter list; names may differ between
           // languages, codes and sentence numbers may not.
           for (int k = 0; k < qMin(p.profesiones.size(), cas.profesiones.size()); ++k) {
             const auto &a = p.profesiones.at(k), &b = cas.profesiones.at(k);
             if (a.codigo != b.codigo || a.codigo2 != b.codigo2 || a.frase1 != b.frase1 || a.frase2 != b.frase2)
               fallos << QStringLiteral("%1profesio:%2: codes or sentences differ from cas's").arg(idioma).arg(k + 1);
           }
         }
         const auto esCodigo = [&](const QString& s) { return p.actividades.contains(s); };
         // Four blanks mark an empty second code.
         const auto esBlanco = [](const QString& s) { return s == QStringLiteral("    "); };
         for (int a = 0; a < p.actividades.size(); ++a) {
           const QString& cod = p.actividades.at(a);
           // indexOf gives the first occurrence, so a repeated code is reported at its later lines
           // only.
           if (cod.contains(QLatin1Char(' ')) || cod.size() != 4 || p.actividades.indexOf(cod) != a)
             fallos << QStringLiteral("%1activida:%2: \"%3\" is not a unique four-character code").arg(idioma).arg(a + 1).arg(cod);
         }
         for (int k = 0; k < p.cortas.size(); ++k)
           if (!esCodigo(p.cortas.at(k).first) || !(esBlanco(p.cortas.at(k).second) || esCodigo(p.cortas.at(k).second)))
             fallos << QStringLiteral("%1fracortas:%2 names an unknown activity").arg(idioma).arg(k + 1);
         for (int k = 0; k < p.profesiones.size(); ++k) {
           const auto& pr = p.profesiones.at(k);
           const QString donde = QStringLiteral("%1profesio:%2").arg(idioma).arg(k + 1);
           if (!esCodigo(pr.codigo) || !(esBlanco(pr.codigo2) || esCodigo(pr.codigo2)))
             fallos << donde + QStringLiteral(" names an unknown activity");
           if (pr.nombre.isEmpty()) fallos << donde + QStringLiteral(" has no name");
           // 0 means no sentence; any other number must be a line of fracortas.
           for (int f : {pr.frase1, pr.frase2})
             if (f < 0 || f > p.cortas.size()) fallos << donde + QStringLiteral(" names short sentence %1 of %2").arg(f).arg(p.cortas.size());
         }
         for (int k = 0; k < p.largas.size(); ++k) {
           // The damaged cas/fralargas line "Frase sin actividades" ends before character 115, so
           // its slots come back as empty strings rather than four blanks; they are kept and fail
           // the code check below.
           if (p.largas.at(k).isEmpty()) fallos << QStringLiteral("%1fralargas:%2 names no activity").arg(idioma).arg(k + 1);
           for (const QString& cod : p.largas.at(k))
             if (!esCodigo(cod)) fallos << QStringLiteral("%1fralargas:%2 names \"%3\"").arg(idioma).arg(k + 1).arg(cod);
         }
         // Each activity needs at least one profession that names it as either code.
         for (const QString& cod : p.actividades)
           if (std::none_of(p.profesiones.cbegin(), p.profesiones.cend(),
                            [&](const TablasProfesiones::Prof& pr) { return pr.codigo == cod || pr.codigo2 == cod; }))
             fallos << QStringLiteral("%1activida: %2 has no profession").arg(idioma, cod);
       }
       // Any choice of one to three long sentences fits the rounds.
       const int n = static_cast<int>(cas.largas.size());
       // All choices a <= b <= d are tried, which through repeats also covers single sentences and
       // pairs; n long sentences give n(n+1)(n+2)/6 choices, 220 for n = 10. Only cas is checked,
       // since codes must match it in every language.
       for (int a = 0; a < n; ++a)
         for (int b = a; b < n; ++b)
           for (int d = b; d < n; ++d)
             if (const int r = frasesRecogidas(cas, {a, b, d}); r > kMaxFrasesRondas)
               fallos << QStringLiteral("long sentences %1, %2, %3 deal %4 short sentences").arg(a + 1).arg(b + 1).arg(d + 1).arg(r);
     }},
    {"ProfesionesConEstudiosFijos",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // The program gives these professions fixed other studies: police academy,
       // Armed Forces (ranks), sports teaching, officers' academies, public exams,
       // military academies.
       const struct {
         int numero;
         const char* empieza;
       } fijas[] = {{32, "Polic"}, {33, "Soldado"}, {35, "Entrenador"}, {36, "Oficial"}, {52, "Funcionario"}, {53, "Suboficial"}};
       const TablasProfesiones p = leerProfesiones(c, 0);
       // A table shorter than the number fails before at() is reached, through the short-circuit
       // of ||.
       for (const auto& f : fijas)
         if (f.numero > p.profesiones.size() || !p.profesiones.at(f.numero - 1).nombre.startsWith(QLatin1String(f.empieza)))
           fallos << QStringLiteral("cas/profesio:%1 should be the profession \"%2...\"").arg(f.numero).arg(QLatin1String(f.empieza));
     }},
    {"ProfesionesEnlazadasDesdeGradosYTitulos",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // The raw line count of cas/profesio bounds the profession numbers; index 0 of estudios
       // stays unused.
       const int profesiones = static_cast<int>(c.crudas(RelativaIdioma(0, "profesio")).size());
       // Per profession: degrees, higher and intermediate titles pointing to it.
       QList<QList<int>> estudios(profesiones + 1, QList<int>(3, 0));
       // tipo picks the counter a field feeds: 0 degrees, 1 higher titles, 2 intermediate titles.
       const struct {
         const char* fichero;
         int desde, hasta;  // fields (1-based) that hold profession numbers
         int tipo;
       } tablas[] = {{"datgradosphp", 5, 8, 0}, {"datfpsphp", 18, 23, 1}, {"datfpmphp", 1, 3, 2}};
       for (const auto& t : tablas) {
         const auto filas = Registros(c, t.fichero);
         for (int r = 0; r < filas.size(); ++r)
           for (int col = t.desde; col <= t.hasta && col <= filas.at(r).size(); ++col) {
             const int p = filas.at(r).at(col - 1);
             // A field of 0 is empty and is not counted.
             if (p < 0 || p > profesiones)
               fallos << QStringLiteral("%1:%2 field %3 names profession %4 of %5").arg(QLatin1String(t.fichero)).arg(r + 1).arg(col).arg(p).arg(profesiones);
             else if (p > 0)
               ++estudios[p][t.tipo];
           }
       }
       // Each kind a profession has takes one heading line plus one line per study: 2 degrees, no
       // higher title and 3 intermediate titles give (1 + 2) + (1 + 3) = 7 lines, compared with
       // kMaxLineasEstudios.
       for (int p = 1; p <= profesiones; ++p) {
         int lineas = 0;
         for (int tipo = 0; tipo < 3; ++tipo) {
           if (estudios[p][tipo] > kMaxEstudiosTipo)
             fallos << QStringLiteral("profession %1 has %2 studies of one kind, at most %3").arg(p).arg(estudios[p][tipo]).arg(kMaxEstudiosTipo);
           if (estudios[p][tipo] > 0) lineas += 1 + estudios[p][tipo];
         }
         if (lineas > kMaxLineasEstudios)
           fallos << QStringLiteral("profession %1 needs %2 lines of studies, the list shows %3").arg(p).arg(lineas).arg(kMaxLineasEstudios);
       }
     }},
});

// Each case damages one line of a copy of the questionnaire files and names the row
// that has to fail.
TEST(ConsistenciaCuestionarios, CadaDanoLoDetectaSuFila) {
  // Root group tables, copied next to the language files.
  const QStringList raiz = {QStringLiteral("cuestioeso"), QStringLiteral("cuestiocua"), QStringLiteral("cuestioint")};
  // File relative to the data folder, 1-based line to replace, its new text, and the row that must
  // report the damage.
  struct Caso {
    const char* fichero;
    int linea;
    const char* nueva;
    const char* fila;
  } casos[] = {
      {"cuestioeso", 15, "2;40;41", "CuestionESOClasesEscalasYGrupos"},
      {"cuestioeso", 3, "3;40;41", "CuestionESOClasesEscalasYGrupos"},
      {"cuestioeso", 1, "2;36;999", "CuestionESOClasesEscalasYGrupos"},
      {"cas/cuestion", 40, "35Me gusta mucho", "CuestionESOClasesEscalasYGrupos"},
      {"galego/cuestion", 2, "26Outra escala", "CuestionESOClasesEscalasYGrupos"},
      {"cas/cuesgm", 20, "X1Texto sin digitos", "CuesgmAreasYEnunciados"},
      {"cuestiocua", 3, "0", "ConsejoGruposConItems"},
      {"cuestioint", 2, "2;1;500", "ConsejoGruposConItems"},
      {"galego/profesio", 10, "ECON DERE Asesor/a fiscal                          999", "ProfesionesCodigosYFrases"},
      {"cas/fralargas", 3, "Frase sin actividades", "ProfesionesCodigosYFrases"},
      {"euskera/activida", 3, "DERX Zuzenbidea eta justizia", "ProfesionesCodigosYFrases"},
      {"cas/profesio", 32, "VENT      Dependiente/a                            65", "ProfesionesConEstudiosFijos"},
  };
  for (const Caso& caso : casos) {
    // A fresh temporary folder per case, so one case's damage never reaches the next.
    QTemporaryDir dir;
    QStringList rels = raiz;
    for (int i = 0; i < 4; ++i)
      for (const FicheroIdioma& f : FicherosIdioma()) rels << QString::fromLatin1(CarpetasIdioma[i]) + QString::fromLatin1(f.nombre);
    for (const QString& rel : rels) {
      // Creates the language subfolder before copying into it.
      QDir().mkpath(QFileInfo(dir.filePath(rel)).absolutePath());
      ASSERT_TRUE(QFile::copy(QStringLiteral(SENDARA_DATA_DIR "/") + rel, dir.filePath(rel))) << rel.toStdString();
    }
    QFile f(dir.filePath(QString::fromLatin1(caso.fichero)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lineas = f.readAll().split('\n');
    f.close();
    // Splitting on '\n' leaves any '\r' on each line; the new text gets '\r' so that, with the
    // '\n' join adds, it ends in CR LF.
    lineas[caso.linea - 1] = QByteArray(caso.nueva) + "\r";
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lineas.join('\n'));
    f.close();
    // The readers fill global tables; resetting them keeps tables from an earlier case or test out
    // of this check.
    ReiniciarEstadoCompartido();
    // Comprobar gives the named row's failures, and the case passes only when there is at least
    // one.
    EXPECT_FALSE(Comprobar(InvariantePorNombre(QString::fromLatin1(caso.fila)), CarpetaDatos(dir.path())).isEmpty())
        << caso.fichero << ":" << caso.linea << " not caught by " << caso.fila;
  }
  // Leaves the shared state reset for the tests that run after.
  ReiniciarEstadoCompartido();
}

}  // namespace
