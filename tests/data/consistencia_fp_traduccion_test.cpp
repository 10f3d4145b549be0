// Consistency rows for the translations of the vocational texts: the jobs and modules of
// each title and the certificates' names and descriptions are written in the language of
// each folder, not left in Spanish.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/consistencia.h"
#include "data/enlace.h"

namespace {

// Share (percent) of the non-blank lines of a file that must read differently from the
// same line of the Spanish folder. Galician shares many words with Spanish ("Inglés",
// "Técnico/a de control de procesos"), so its floor is lower; a line that is the same in
// both is allowed as long as most of the file is translated.
constexpr int kMinimoPorIdioma[4] = {0, 90, 60, 95};

const char* const kFicherosTraducidos[] = {"asignafp", "asignagm", "asignaba", "certifica", "certificah"};

SENDARA_INVARIANTES({
    {"TextosDeFPTraducidosEnCadaIdioma",
     [](const CarpetaDatos& c, QStringList& fallos) {
       for (const char* f : kFicherosTraducidos) {
         const QString cas = QStringLiteral("cas/") + QLatin1String(f);
         const QList<QByteArray>& base = c.crudas(cas);
         for (int i = 1; i < 4; ++i) {
           const QString rel = QString::fromLatin1(CarpetasIdioma[i]) + QLatin1String(f);
           const QList<QByteArray>& l = c.crudas(rel);
           if (l.size() != base.size()) continue;  // the shared rows report the line counts
           int conTexto = 0, distintas = 0;
           for (int n = 0; n < base.size(); ++n) {
             if (base.at(n).trimmed().isEmpty()) continue;
             ++conTexto;
             distintas += l.at(n) != base.at(n);
           }
           if (conTexto == 0) {
             fallos << QStringLiteral("%1 has no text").arg(cas);
             continue;
           }
           if (100 * distintas < kMinimoPorIdioma[i] * conTexto)
             fallos << QStringLiteral("%1: %2 of %3 lines differ from %4 (at least %5% expected)")
                           .arg(rel)
                           .arg(distintas)
                           .arg(conTexto)
                           .arg(cas)
                           .arg(kMinimoPorIdioma[i]);
         }
       }
     }},
});

// A folder holding the shipped files of the row, with one language file replaced by the
// Spanish one: the row names that file; the untouched copy passes.
TEST(ConsistenciaTraduccionFP, UnFicheroDejadoEnCastellanoLoNombraLaFila) {
  const Invariante& fila = InvariantePorNombre(QStringLiteral("TextosDeFPTraducidosEnCadaIdioma"));
  struct Caso {
    int idioma;
    const char* fichero;
  } casos[] = {{-1, ""}, {1, "certificah"}, {2, "asignagm"}, {3, "asignaba"}};
  for (const Caso& caso : casos) {
    QTemporaryDir dir;
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(QDir().mkpath(dir.filePath(QString::fromLatin1(CarpetasIdioma[i]))));
      for (const char* f : kFicherosTraducidos) {
        const QString rel = QString::fromLatin1(CarpetasIdioma[i]) + QLatin1String(f);
        const QString desde = i == caso.idioma && QLatin1String(f) == QLatin1String(caso.fichero)
                                  ? QStringLiteral("cas/") + QLatin1String(f)
                                  : rel;
        ASSERT_TRUE(QFile::copy(QStringLiteral(SENDARA_DATA_DIR "/") + desde, dir.filePath(rel))) << rel.toStdString();
      }
    }
    const QStringList fallos = Comprobar(fila, CarpetaDatos(dir.path()));
    if (caso.idioma < 0) {
      EXPECT_TRUE(fallos.isEmpty()) << fallos.join(QLatin1Char('\n')).toStdString();
      continue;
    }
    ASSERT_EQ(fallos.size(), 1) << caso.fichero;
    EXPECT_TRUE(fallos.first().startsWith(QString::fromLatin1(CarpetasIdioma[caso.idioma]) + QLatin1String(caso.fichero)))
        << fallos.first().toStdString();
  }
}

}  // namespace
