// The places of the higher level in the shipped folder, searched as the program searches
// them: the district and zone codes prepared for the places name districts and zones of
// the district and zone files, every region teaches higher-level titles in the places of
// its first section, and the district and zone maps list places of the level.

#include <gtest/gtest.h>

#include <QSet>

#include "data/consistencia.h"
#include "data/enlace.h"
#include "support/servicios_falsos.h"

namespace {

// The places lists and tables as the degrees window's loader reads them at start-up,
// then the codes the higher-level window prepares at its creation.
void cargarSuperior(const CarpetaDatos& c, QStringList& fallos) {
  platform::ServiciosFalsos falsos;
  platform::ConServicios con(falsos);
  RutaDatos = c.ruta(QString());
  CargarTablasIdiomaGrados(c.ruta("cas/"));
  CargarTablasRaizGrados(RutaDatos);
  CargarComarcasFP();
  CargarCodigosFP();
  for (const QString& m : falsos.mensajes) fallos << m;
}

}  // namespace

SENDARA_INVARIANTES({
    {"LugaresDelNivelSuperiorConSusCodigosDeComarcaYZona",
     [](const CarpetaDatos& c, QStringList& fallos) {
       cargarSuperior(c, fallos);
       // Every code prepared at creation names a district or a zone of the files.
       QSet<QString> comarcas, zonas;
       for (int d = 1; d <= NumComarcas; ++d) comarcas.insert(CodigosComarcas[d].str());
       for (int z = 1; z <= NumComarcasM; ++z) zonas.insert(CodigosComarcasM[z].str());
       int conComarca = 0, conZona = 0;
       for (int r = 1; r <= NumLugares4; ++r) {
         const QString cod = CodigoComarcaLugar[r].str();
         if (cod.isEmpty()) continue;
         ++conComarca;
         if (!comarcas.contains(cod)) fallos << QStringLiteral("lu4 line %1: district code %2 unknown").arg(r).arg(cod);
       }
       for (int r = 1; r <= NumLugares2; ++r) {
         const QString cod = CodigoZonaLugar[r].str();
         if (cod.isEmpty()) continue;
         ++conZona;
         if (!zonas.contains(cod)) fallos << QStringLiteral("lu2 line %1: zone code %2 unknown").arg(r).arg(cod);
       }
       if (conComarca == 0) fallos << QStringLiteral("lu4: no place with a district code");
       if (conZona == 0) fallos << QStringLiteral("lu2: no place with a zone code");

       // By title: each region lists places of some higher-level title.
       for (int region = 1; region <= kRegiones; ++region) {
         bool alguno = false;
         for (int t = 1; t <= NumTitulosFP && !alguno; ++t)
           alguno = !ListarLugaresRegion(region, t, kMaxLineasListado, NivelFP::Superior).lineas.isEmpty();
         if (!alguno) fallos << QStringLiteral("region %1: no place of any higher-level title").arg(region);
       }
       // By place: the district and zone maps list places of the level.
       int comarcasConLugares = 0, zonasConLugares = 0;
       const SeccionFP cataluna = SeccionDeLugares(QLatin1Char('4'));
       for (int d = 1; d <= kComarcasMapa; ++d)
         comarcasConLugares += !ListarLugares(cataluna, FilasDeComarca(d), false, 0, kMaxLineasListado, NivelFP::Superior)
                                    .lineas.isEmpty();
       const SeccionFP madrid = SeccionDeLugares(QLatin1Char('2'));
       for (int z = 1; z <= kMaxZonas; ++z)
         zonasConLugares +=
             !ListarLugares(madrid, FilasDeZona(z), false, 0, kMaxLineasListado, NivelFP::Superior).lineas.isEmpty();
       if (comarcasConLugares == 0) fallos << QStringLiteral("no district lists a higher-level place");
       if (zonasConLugares == 0) fallos << QStringLiteral("no zone lists a higher-level place");
     }},
});
