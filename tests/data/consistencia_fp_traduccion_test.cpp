// Consistency rows for the translations of the vocational texts: the jobs and modules of
// each title and the certificates' names and descriptions are written in the language of
// each folder, not left in Spanish.

#include <gtest/gtest.h>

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

}  // namespace
