// The basic level in the shipped folder, read as the basic-level window reads it: in
// every language each title is reached through a family group and has its description
// and subjects, the window has its heading, and each title is taught somewhere.

#include <gtest/gtest.h>

#include "data/consistencia.h"
#include "data/enlace.h"
#include "data/enlace_basica.h"
#include "support/servicios_falsos.h"

// The root tables are loaded once. Each of the four language folders then reloads the families,
// informa_l and basic-level tables over the same globals, so each pass checks only that language.
SENDARA_INVARIANTES({
    {"TitulosBasicaAlcanzablesConPaginasYLugares",
     [](const CarpetaDatos& c, QStringList& fallos) {
       // While the row runs, messages raised by the loaders are gathered by the fake services and
       // added as failures at the end.
       platform::ServiciosFalsos falsos;
       platform::ConServicios con(falsos);
       // The root goes into RutaDatos, the path LeerTablasBasica is then given.
       RutaDatos = c.ruta(QString());
       LeerFicheroLineas(c.ruta("comunida"), *Comunidades, NumComunidades, AnchoCorto);
       LeerFicheroLineas(c.ruta("lu1"), *LineasLu1, NumLugares1, AnchoLinea);
       LeerFicheroLineas(c.ruta("lu2"), *LineasLu2, NumLugares2, AnchoLinea);
       LeerFicheroLineas(c.ruta("lu3"), *LineasLu3, NumLugares3, AnchoLinea);
       LeerFicheroLineas(c.ruta("lu4"), *LineasLu4, NumLugares4, AnchoLinea);
       CargarCodigosFP();
       for (int i = 0; i < 4; ++i) {
         const QString carpeta = QString::fromLatin1(CarpetasIdioma[i]);
         LeerFicheroLineas(c.ruta(carpeta + "familias"), *FamiliasFP, NumFamiliasFP, AnchoLinea);
         LeerLineasLom(c.ruta(carpeta + "informa_l"), LineasInforma, NumLineasInforma, AnchoLinea);
         LeerTablasBasica(RutaDatos, carpeta);
         // The heading is the text CopyPas takes from position 4 of line kFijasInforma, and it
         // must not be blank.
         if (platform::CopyPas(LineasInforma[kFijasInforma], 4, AnchoLinea).trimmed().isEmpty())
           fallos << carpeta + QStringLiteral("informa_l:%1 gives the window no heading").arg(kFijasInforma);
         QSet<int> enGrupo;
         // A family counts as grouped when it fills any of the three slots of any group.
         for (int g = 1; g <= kGruposBasica; ++g)
           for (int k = 1; k <= 3; ++k) enGrupo.insert(FamiliasGrupoBasica[g][k]);
         for (int f = 1; f <= CabecerasFpba[0]; ++f) {
           const QVector<int> titulos = TitulosDeFamiliaBasica(f);
           if (!titulos.isEmpty() && !enGrupo.contains(f))
             fallos << carpeta + QStringLiteral("fpba: family %1 has titles but is in no group").arg(f);
           for (int t : titulos) {
             // Entries 1..kEntradasDescripcion are the description and the rest up to
             // kEntradasBloque are the subjects. The first description entry must be non-blank,
             // and the subjects must not be blank when taken together.
             const QStringList d = EntradasTituloBasica(t, 1, kEntradasDescripcion);
             const QStringList a = EntradasTituloBasica(t, kEntradasDescripcion + 1, kEntradasBloque);
             if (d.isEmpty() || d.at(0).trimmed().isEmpty() || a.join(QString()).trimmed().isEmpty())
               fallos << carpeta + QStringLiteral("asignaba: title %1 has no description or subjects").arg(t);
             // Places do not depend on the language, so they are checked only in the first pass
             // and each title is reported once.
             if (i == 0 && !RegionesConTituloBasica(t).contains(true))
               fallos << QStringLiteral("datlugbasphp: title %1 is taught nowhere").arg(t);
           }
         }
       }
       for (const QString& m : falsos.mensajes) fallos << m;
     }},
});
