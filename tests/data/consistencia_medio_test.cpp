// The places of the intermediate level in the shipped folder, searched as the program
// searches them: every province of every region has localities with real titles of the
// level, and every district, sub-district and zone of the maps lists places.

#include <gtest/gtest.h>

#include "data/consistencia.h"
#include "data/enlace.h"
#include "support/servicios_falsos.h"

namespace {

// The tables the places searches read, loaded by the program's own readers.
void cargarMedio(const CarpetaDatos& c, QStringList& fallos) {
  platform::ServiciosFalsos falsos;
  platform::ConServicios con(falsos);
  RutaDatos = c.ruta(QString());
  LeerFicheroLineas(c.ruta("comunida"), *Comunidades, NumComunidades, AnchoCorto);
  LeerFicheroLineas(c.ruta("lu1"), *LineasLu1, NumLugares1, AnchoLinea);
  LeerFicheroLineas(c.ruta("lu2"), *LineasLu2, NumLugares2, AnchoLinea);
  LeerFicheroLineas(c.ruta("lu3"), *LineasLu3, NumLugares3, AnchoLinea);
  LeerFicheroLineas(c.ruta("lu4"), *LineasLu4, NumLugares4, AnchoLinea);
  LeerTablasTitulosGM(c.ruta("cas/"));
  LeerTablasLugaresGM(RutaDatos);
  CargarComarcasFP();
  CargarCodigosFP();
  for (const QString& m : falsos.mensajes) fallos << m;
}

}  // namespace

SENDARA_INVARIANTES({
    {"LugaresDelNivelMedioPorProvinciaComarcaYZona",
     [](const CarpetaDatos& c, QStringList& fallos) {
       cargarMedio(c, fallos);
       // Catalonia and Madrid are searched by district and by zone instead.
       for (int region = 1; region <= 19; ++region) {
         if (region == 9 || region == 13) continue;
         const ProvinciasDeRegion p = ProvinciasDe(region);
         if (p.primerCodigo == 0) {
           fallos << QStringLiteral("region %1: no first province code").arg(region);
           continue;
         }
         for (int k = 1; k <= p.nombres.size(); ++k) {
           const QString codigo = CodigosFP[p.primerCodigo + k - 1];
           const SeccionFP s = SeccionDeLugares(CaracterEn(codigo, 0));
           const QChar letra = CaracterEn(codigo, 1);
           const auto localidades =
               LocalidadesDe(s, FilasDeProvincia(s, letra), false, EsCorteLargo(CaracterEn(codigo, 0), letra));
           if (localidades.isEmpty())
             fallos << QStringLiteral("region %1, province %2 (%3): no locality with a title")
                           .arg(region)
                           .arg(p.nombres.at(k - 1).trimmed(), codigo);
         }
       }
       const SeccionFP cataluna = SeccionDeLugares(QLatin1Char('4'));
       for (int d = 1; d <= NumComarcas; ++d) {
         // The Barcelonès opens its sub-districts; the fifth of them is a separator.
         if (d == 37 || d == kComarcasMapa + 5) continue;
         if (ListarLugares(cataluna, FilasDeComarca(d), false, 0).lineas.isEmpty())
           fallos << QStringLiteral("district %1 (%2) lists no place").arg(d).arg(NombresComarcas[d]);
       }
       const SeccionFP madrid = SeccionDeLugares(QLatin1Char('2'));
       for (int z = 1; z <= kMaxZonas; ++z)
         if (ListarLugares(madrid, FilasDeZona(z), false, 0).lineas.isEmpty())
           fallos << QStringLiteral("zone %1 lists no place").arg(z);
     }},
});
