// The number tables, the places tables and the fixed-column list files. A reader that
// needs the count of another file (degrees, lines of the places lists) reads that file
// from the shipped copy first, as the program does.

#include <iterator>

#include "data/enlace.h"
#include "fuzz/comun.h"

namespace {

// Fills the four place-line tables and their counts from the shipped lu1 to lu4. The places
// readers below call it before their own file. No row of this table replaces those four files, so
// they always come from the shipped copy.
void lineasDeLugares() {
  const QString R = fuzz::Datos();
  LeerFicheroLineas(R + QStringLiteral("lu1"), *LineasLu1, NumLugares1, AnchoLinea);
  LeerFicheroLineas(R + QStringLiteral("lu2"), *LineasLu2, NumLugares2, AnchoLinea);
  LeerFicheroLineas(R + QStringLiteral("lu3"), *LineasLu3, NumLugares3, AnchoLinea);
  LeerFicheroLineas(R + QStringLiteral("lu4"), *LineasLu4, NumLugares4, AnchoLinea);
}

// Sets the degree names and NumCarreras from the shipped cas/carreran. The degrees, degree-data
// and double-degree rows call it before reading their input.
void carreras() {
  LeerFicheroLineas(fuzz::Datos() + QStringLiteral("cas/carreran"), *NombresCarreras, NumCarreras, AnchoLinea);
}

// Count slot passed to LeerDobles.
int n = 0;

const fuzz::Lector kLectores[] = {
    {"lugares_gs", "datluggsphp",
     [](const QString& r) {
       // The place lines must be loaded before the places file is read; the same order holds in
       // the next two rows.
       lineasDeLugares();
       LeerLugaresGS(r);
     }},
    {"lugares_gm", "datluggmphp",
     [](const QString& r) {
       lineasDeLugares();
       LeerLugaresGM(r);
     }},
    {"lugares_basica", "datlugbasphp",
     [](const QString& r) {
       lineasDeLugares();
       LeerLugaresBasica(r);
     }},
    {"datos_fps", "datfpsphp", [](const QString& r) { LeerDatosFPS(r); }},
    {"datos_fpm", "datfpmphp", [](const QString& r) { LeerDatosFPM(r); }},
    {"datos_grados", "datgradosphp",
     [](const QString& r) {
       carreras();
       LeerDatosGrados(r);
       // Then looks up the first degree position in the tables just filled from the input.
       PosicionCarrera(1);
     }},
    {"datos_carreras", "datcarnphp",
     [](const QString& r) {
       carreras();
       LeerDatosCarreras(r);
     }},
    {"cuestionario_cua", "cuestiocua", [](const QString& r) { LeerCuestionarioCualidades(r); }},
    {"cuestionario_int", "cuestioint", [](const QString& r) { LeerCuestionarioIntereses(r); }},
    {"cuestionario_eso", "cuestioeso", [](const QString& r) { LeerCuestionarioESO(r); }},
    {"lugar", "lugar", [](const QString& r) { LeerLugares(r, NumUniversidades); }},
    {"comuint", "comuint", [](const QString& r) { LeerComunidadesInt(r, NumComunidadesInt); }},
    {"comarcas", "comarcas", [](const QString& r) { LeerComarcas(r, NumComarcas, 20); }},
    {"comarcasm", "comarcasm", [](const QString& r) { LeerComarcasM(r, NumComarcasM, 25); }},
    {"dobles", "dobles",
     [](const QString& r) {
       carreras();
       // The degree data also comes from the shipped copy here, so only the double-degree file is
       // the input.
       LeerDatosGrados(fuzz::Datos() + QStringLiteral("datgradosphp"));
       LeerDobles(r, n);
     }},
};

}  // namespace

// Defines LLVMFuzzerInitialize and LLVMFuzzerTestOneInput over this table.
SENDARA_FUZZ_TARGET(kLectores)
