// Consistency rows for the other studies and their subject blocks, the specialisation
// courses, the masters page, the arts files, the job-insertion table and the sample
// documents of the data folder, loaded through the program's readers where it has them.

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <memory>

#include "data/consistencia.h"
#include "data/enlace.h"
#include "support/servicios_falsos.h"
#include "platform/texto.h"

namespace {

// cursespe allows one line above kMaxLineasCursos because its first line is not counted, as the
// check on it below shows.
SENDARA_FICHEROS_IDIOMA({
    {"otros", 60, 49},  // 49 blocks of 51 lines fill the 2500 lines asignaot is read into
    {"asignaot", 60, kMaxLineasOtros},
    {"cursespe", 100000, kMaxLineasCursos + 1},
    {"master.txt", 100000, 100000},
    {"artesplas", 60, 1100},
    {"musica", 60, 1100},
    {"danza", 60, 1100},
    {"dramatico", 60, 1100},
});

QString lat(const QByteArray& b) { return Latin1AUtf8(b); }

// Line numbers (from 1) of the lines that begin with `marca`.
QList<int> lineasQueEmpiezan(const QList<QByteArray>& lineas, const QByteArray& marca) {
  // Numbers are 1-based, so lists from different languages can be compared position by position.
  QList<int> r;
  for (int k = 0; k < lineas.size(); ++k)
    if (lineas.at(k).startsWith(marca)) r << k + 1;
  return r;
}

// The shown part of a subject block of other studies: it ends before the first two
// consecutive lines blank in their first 16 characters.
int ultimaLineaMostrada(const Tabla<Texto<60>, 1, 60>& bloque) {
  for (int k = 2; k <= 50; ++k)
    if (bloque[k - 1].str().left(16).trimmed().isEmpty() && bloque[k].str().left(16).trimmed().isEmpty()) return k - 2;
  return 50;
}

SENDARA_INVARIANTES({
    {"OtrosEstudiosConSusBloques",
     [](const CarpetaDatos& c, QStringList& fallos) {
       for (int i = 0; i < 4; ++i) {
         platform::ServiciosFalsos falsos;
         platform::ConServicios con(falsos);
         // Called before each language's reads and once more after the loop, since the readers
         // fill shared global tables.
         ReiniciarEstadoCompartido();
         const QString n = QString::fromLatin1(CarpetasIdioma[i]);
         LeerFicheroLineas(c.rutaIdioma(i, QStringLiteral("otros")), *OtrosEstudios, NumOtrosEstudios, AnchoCorto);
         LeerAsignaturasOtros(c.rutaIdioma(i, QStringLiteral("asignaot")));
         fallos << falsos.mensajes;
         const auto& crudas = c.crudas(n + QStringLiteral("otros"));
         // asignaot holds one 51-line block per line of otros; 49 lines give 2499.
         if (c.crudas(n + QStringLiteral("asignaot")).size() != 51 * crudas.size())
           fallos << n + QStringLiteral("asignaot: %1 lines, 51 x %2 expected")
                             .arg(c.crudas(n + QStringLiteral("asignaot")).size())
                             .arg(crudas.size());
         // An impossible count skips this language's remaining checks.
         if (NumOtrosEstudios < 3 || NumOtrosEstudios > kMaxBloquesOtros) {
           fallos << n + QStringLiteral("otros: %1 lines").arg(NumOtrosEstudios);
           continue;
         }
         QStringList webs;
         for (int b = 1; b <= NumOtrosEstudios; ++b) {
           const QString linea = (*OtrosEstudios)[b].str();
           // Nothing of the line is lost to the 55-character width.
           if (linea.trimmed() != lat(crudas.at(b - 1)).trimmed()) fallos << n + QStringLiteral("otros:%1 is cut").arg(b);
           const QString s = linea.left(3);
           const int mostradas = ultimaLineaMostrada((*AsignaturasOtros)[b]);
           // Rows that are not studies are row 3, blank prefixes, and prefixes "  1" to "  3".
           // Every study must show at least one block line, and every other row must show none.
           const bool estudio = b != 3 && s != QStringLiteral("   ") && !QRegularExpression(QStringLiteral("^  [123]$")).match(s).hasMatch();
           // Rows with a two-blank prefix that are not studies are collected; the sort below then
           // requires exactly one each of "  1", "  2" and "  3", in any order.
           if (!estudio && s.startsWith(QStringLiteral("  ")) && s != QStringLiteral("   ")) webs << s;
           if (estudio != (mostradas > 0))
             fallos << n + QStringLiteral("otros:%1 (%2) shows %3 block lines").arg(b).arg(linea.trimmed()).arg(mostradas);
         }
         webs.sort();
         if (webs != QStringList({QStringLiteral("  1"), QStringLiteral("  2"), QStringLiteral("  3")}))
           fallos << n + QStringLiteral("otros: the web rows are %1").arg(webs.join(QLatin1Char('|')));
       }
       ReiniciarEstadoCompartido();
     }},
    {"CursosDeEspecializacionEnDosTablas",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // Holds the cut line of the first language read; every later language must match it.
       int corte0 = -1;
       for (int i = 0; i < 4; ++i) {
         platform::ServiciosFalsos falsos;
         platform::ConServicios con(falsos);
         TablaLineasCursos lineas;
         int n = 0;
         const QString rel = QString::fromLatin1(CarpetasIdioma[i]) + QStringLiteral("cursespe");
         LeerCursosEspe(c.ruta(rel), lineas, n);
         fallos << falsos.mensajes;
         // The first file line is excluded from the count.
         if (c.crudas(rel).size() - 1 > kMaxLineasCursos) fallos << rel + QStringLiteral(": more than 50 lines after the first");
         // The cut is a file line within the file; both tables are whole records.
         if (LineaCorteCursos < 5 || LineaCorteCursos > n || (LineaCorteCursos - 2) % 3 != 0 || n % 3 != 0)
           fallos << rel + QStringLiteral(": cut line %1 with %2 lines").arg(LineaCorteCursos).arg(n);
         if (corte0 < 0) corte0 = LineaCorteCursos;
         if (LineaCorteCursos != corte0) fallos << rel + QStringLiteral(": another cut line than cas");
         for (int k = 1; k <= n; ++k) {
           const QString& l = lineas[k];
           if ((k - 1) % 3 == 0) {
             // A family that does not parse becomes 0 and fails. The first character must be a
             // digit as well, and the line must be at least 4 characters long.
             const int familia = platform::EnteroC(l.left(2)).value_or(0);
             if (familia < 1 || familia > kFamilias || !l.at(0).isDigit() || l.size() < 4)
               fallos << rel + QStringLiteral(":%1 \"%2\" does not begin with a family 01-26 and a title").arg(k + 1).arg(l);
           } else if ((k - 1) % 3 == 2 && !l.startsWith(QStringLiteral("https://"))) {
             fallos << rel + QStringLiteral(":%1 \"%2\" is no web address").arg(k + 1).arg(l);
           } else if (l.isEmpty()) {
             fallos << rel + QStringLiteral(":%1 has no link text").arg(k + 1);
           }
         }
       }
     }},
    {"PaginaDeMasteres",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // Headings are lines beginning with '-'. The Castilian file sets their positions, and every
       // language, cas included, must match them line for line.
       const auto encabezados0 = lineasQueEmpiezan(c.crudas(QStringLiteral("cas/master.txt")), "-");
       if (encabezados0.size() < 3) fallos << QStringLiteral("cas/master.txt has fewer than 3 headings");
       for (int i = 0; i < 4; ++i) {
         const QString rel = QString::fromLatin1(CarpetasIdioma[i]) + QStringLiteral("master.txt");
         const auto& lineas = c.crudas(rel);
         if (lineas.size() < 30) fallos << rel + QStringLiteral(": %1 lines").arg(lineas.size());
         if (lineasQueEmpiezan(lineas, "-") != encabezados0) fallos << rel + QStringLiteral(": headings on other lines than cas");
         for (int k = 0; k < lineas.size(); ++k)
           if (lat(lineas.at(k)).size() > 65) fallos << rel + QStringLiteral(":%1 is cut in the printout").arg(k + 1);
       }
     }},
    {"ArtesMarcasCategoriasYEscuelas",
     [](const CarpetaDatos& c, QStringList& fallos) {
       for (const char* fichero : {"artesplas", "musica", "danza", "dramatico"}) {
         const QString f = QString::fromLatin1(fichero);
         // The cas marker positions are the reference for the other languages of the same file.
         const auto f1de0 = lineasQueEmpiezan(c.crudas(QStringLiteral("cas/") + f), "f1");
         const auto f2de0 = lineasQueEmpiezan(c.crudas(QStringLiteral("cas/") + f), "f2");
         for (int i = 0; i < 4; ++i) {
           const QString rel = QString::fromLatin1(CarpetasIdioma[i]) + f;
           platform::ServiciosFalsos falsos;
           platform::ConServicios con(falsos);
           int n = 0;
           // Lines are read into the shared LineasTrabajo with 1-based indexes, so the file line
           // numbers of f1 and f2 index it directly.
           LeerFicheroLineas(c.ruta(rel), *LineasTrabajo, n, AnchoLargo);
           fallos << falsos.mensajes;
           const auto& crudas = c.crudas(rel);
           const auto f1 = lineasQueEmpiezan(crudas, "f1"), f2 = lineasQueEmpiezan(crudas, "f2");
           if (f1.size() != 1 || f2.size() != 1 || f1.at(0) >= f2.at(0) || f1.at(0) < 2) {
             fallos << rel + QStringLiteral(": one f1 and one f2 marker, f1 after the introduction");
             continue;
           }
           if (f1 != f1de0 || f2 != f2de0) fallos << rel + QStringLiteral(": markers on other lines than cas");
           const int v = f2.at(0) + 1;  // first line after f2
           auto linea = [&](int k) { return (*LineasTrabajo)[k].str(); };
           if (f == QStringLiteral("artesplas")) {
             // For artesplas, f2 must lie exactly 18 lines after f1, and at most 150 lines may
             // follow f2.
             if (f2.at(0) != f1.at(0) + 18) fallos << rel + QStringLiteral(": f2 is not the 18th line after f1");
             if (n - f2.at(0) > 150) fallos << rel + QStringLiteral(": more than 150 place lines");
             int escuelas = 0;
             // A school is a line whose first two characters parse as a region from 1 to 19. The
             // next line must not start with digits, which is why the last line may not be a
             // school.
             for (int k = v; k <= n; ++k) {
               const auto region = platform::EnteroC(linea(k).left(2));
               if (!region) continue;
               ++escuelas;
               if (k == n) fallos << rel + QStringLiteral(": the last line is a school");
               if (*region < 1 || *region > 19) fallos << rel + QStringLiteral(":%1 region %2").arg(k).arg(*region);
               // Five two-character category fields start at 1-based columns 35, 37 ... 43, hence
               // p-1. Blank fields pass; others must be 0-16.
               for (int p = 35; p <= 43; p += 2) {
                 const QString par = linea(k).mid(p - 1, 2);
                 if (par.trimmed().isEmpty()) continue;
                 const auto cat = platform::EnteroC(par);
                 if (!cat || *cat < 0 || *cat > 16) fallos << rel + QStringLiteral(":%1 category \"%2\"").arg(k).arg(par);
               }
               if (k < n && platform::EnteroC(linea(k + 1).left(2)))
                 fallos << rel + QStringLiteral(":%1 the line under a school begins with two digits").arg(k + 1);
             }
             if (escuelas < 19) fallos << rel + QStringLiteral(": %1 schools").arg(escuelas);
           } else if (f == QStringLiteral("musica")) {
             int escuelas = 0;
             for (int k = v; k <= n; ++k) {
               const auto region = platform::EnteroC(linea(k).left(2));
               if (region && (*region < 1 || *region > 19)) fallos << rel + QStringLiteral(":%1 region %2").arg(k).arg(*region);
               // p is the 1-based position of "http", or 0 if absent. A link starting after column
               // 3 marks a school; any other line must begin with a region.
               const int p = linea(k).indexOf(QStringLiteral("http")) + 1;
               if (p > 3) ++escuelas;
               else if (!region) fallos << rel + QStringLiteral(":%1 is neither a region nor a school").arg(k);
             }
             if (escuelas < 15) fallos << rel + QStringLiteral(": %1 schools").arg(escuelas);
           } else if (f == QStringLiteral("dramatico")) {
             // Scanning for dramatico starts at v+7. The first two lines scanned must not begin
             // with '-' or "http", or they would count as schools.
             for (int k : {v + 7, v + 8})
               if (linea(k).startsWith(QLatin1Char('-')) || linea(k).startsWith(QStringLiteral("http")))
                 fallos << rel + QStringLiteral(":%1 a category text is scanned as a school").arg(k);
             int escuelas = 0;
             for (int k = v + 7; k <= n; ++k) {
               if (!linea(k).startsWith(QLatin1Char('-'))) continue;
               ++escuelas;
               // For dramatico, characters 41-47 of each '-' line hold category digits, which must
               // be 1-7 and not empty.
               const QString digitos = linea(k).mid(40, 7).trimmed();
               if (!QRegularExpression(QStringLiteral("^[1-7]+$")).match(digitos).hasMatch())
                 fallos << rel + QStringLiteral(":%1 categories \"%2\"").arg(k).arg(digitos);
             }
             if (escuelas < 10) fallos << rel + QStringLiteral(": %1 schools").arg(escuelas);
           }
         }
       }
       ReiniciarEstadoCompartido();
     }},
    {"TablaDeInsercionLaboral",
     [](const CarpetaDatos& c, QStringList& fallos) {
       const auto& lineas = c.crudas(QStringLiteral("pdf/est/insercion"));
       if (lineas.size() != 42) fallos << QStringLiteral("pdf/est/insercion: %1 lines, 42 expected").arg(lineas.size());
       // A non-blank first character and 38 more put the four numbers at column 40. Each number
       // may have a blank in place of its leading digit, as in " 8,5 12.345 70,1  9,9".
       static const QRegularExpression kFila(
           QStringLiteral("^\\S.{38}[ 0-9][0-9],[0-9] [ 0-9][0-9]\\.[0-9]{3} [ 0-9][0-9],[0-9] [ 0-9][0-9],[0-9]$"));
       for (int k = 1; k <= lineas.size(); ++k) {
         const QString l = lat(lineas.at(k - 1));
         // Every line must be non-empty, with no blank at either end.
         if (l != l.trimmed() || l.isEmpty()) fallos << QStringLiteral("pdf/est/insercion:%1 has blanks at an end").arg(k);
         if (k != 1 && k != 22 && !kFila.match(l).hasMatch())
           fallos << QStringLiteral("pdf/est/insercion:%1 \"%2\" is not in the fixed columns").arg(k).arg(l);
       }
       const auto& resins = c.crudas(QStringLiteral("pdf/est/resins"));
       // resins needs a non-blank first line, and its bytes must contain "Explicaciones".
       if (resins.isEmpty() || lat(resins.first()).trimmed().isEmpty() || !c.bytes(QStringLiteral("pdf/est/resins")).contains("Explicaciones"))
         fallos << QStringLiteral("pdf/est/resins needs a title line and the word Explicaciones");
     }},
    {"DocumentosDeMuestra",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // At least 10 PDF files must sit directly in pdf/. They are then given folder-relative
       // paths, and eight fixed statistics documents are added.
       QStringList docs = QDir(c.ruta(QStringLiteral("pdf"))).entryList({QStringLiteral("*.pdf")}, QDir::Files);
       if (docs.size() < 10) fallos << QStringLiteral("pdf/ holds %1 weighting documents").arg(docs.size());
       for (QString& d : docs) d.prepend(QStringLiteral("pdf/"));
       for (const char* e : {"PreciosMatricula", "NotaMedia", "Movilidad", "Tasa_Rendimiento", "Becas", "ResumenInsercion",
                             "CompletoInsercion", "DeportesCentros"})
         docs << QStringLiteral("pdf/est/%1.pdf").arg(QString::fromLatin1(e));
       static const QRegularExpression kObjeto(QStringLiteral("^(\\d+) 0 obj$"));
       for (const QString& d : docs) {
         const QByteArray b = c.bytes(d);
         // Header and trailer are checked byte for byte, with CRLF line ends.
         if (!b.startsWith("%PDF-1.") || !b.endsWith("%%EOF\r\n")) {
           fallos << d + QStringLiteral(" is missing or no PDF file");
           continue;
         }
         // The cross-reference table points at every object and startxref at the table.
         const int sx = static_cast<int>(b.lastIndexOf("startxref\r\n"));
         // Skips the 11 bytes of "startxref\r\n" and reads the offset on the next line, up to its
         // '\r'.
         const qsizetype xref = b.mid(sx + 11).split('\r').value(0).toLongLong();
         if (sx < 0 || !b.mid(xref).startsWith("xref\r\n")) {
           fallos << d + QStringLiteral(": startxref does not point at the table");
           continue;
         }
         const QList<QByteArray> tabla = b.mid(xref).split('\n');
         const int objetos = tabla.value(1).split(' ').value(1).trimmed().toInt();
         for (int o = 1; o < objetos; ++o) {
           const qsizetype off = tabla.value(2 + o).left(10).toLongLong();
           if (!b.mid(off).startsWith(QByteArray::number(o) + " 0 obj\r\n"))
             fallos << d + QStringLiteral(": object %1 is not at offset %2").arg(o).arg(off);
         }
       }
     }},
});

}  // namespace
