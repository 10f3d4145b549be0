// Each window's loaders over the copy of the data folder with one file replaced: the
// degrees tables every vocational window builds on, then the window's own files.

#include <iterator>

#include "data/enlace.h"
#include "data/enlace_basica.h"
#include "data/enlace_consejo.h"
#include "data/enlace_profesiones.h"
#include "fuzz/comun.h"
#include "support/cargas.h"
#include "platform/settingsstore.h"

namespace {

// One function serves four rows. The paths are built from RutaDatos and CarpetaIdioma rather than
// from the given path, so whichever of the settings, captions, informa_l or materias_l files the
// row replaced is read where the program looks for it.
void arranque(const QString&) {
  platform::SettingsStore ajustes(RutaAjustes());
  // The settings are read before the data files; the calls keep this order.
  ajustes.leer();
  LeerTextos(RutaDatos + CarpetaIdioma + QStringLiteral("textos"), *TextosInterfaz);
  // Assigns the captions right after reading them.
  AsignarTextos();
  LeerLineasLom(RutaDatos + CarpetaIdioma + QStringLiteral("informa_l"), LineasInforma, NumLineasInforma, AnchoLinea);
  LeerLineasLom(RutaDatos + CarpetaIdioma + QStringLiteral("materias_l"), LineasMaterias, NumLineasMaterias,
                AnchoLinea);
}

// Every vocational loader below except itinerarios starts here. CargarTablasGrados takes no path,
// so the input reaches it only through the file replaced in the copy.
void grados(const QString&) { CargarTablasGrados(); }

// The medium-grade tables are loaded after the degrees tables, then the family groups and the
// vocational codes.
void medio(const QString& r) {
  grados(r);
  CargarTablasMedio();
  CargarGruposFamiliasGM();
  CargarCodigosFP();
}

// Also runs for grados_lu4 and superior_lu2, so those files are read with the higher-grade loaders
// on top of the degrees tables.
void superior(const QString& r) {
  grados(r);
  CargarComarcasFP();
  CargarCodigosFP();
}

// Also runs for grados_lu2, besides the basica_ rows.
void basica(const QString& r) {
  grados(r);
  CargarTablasBasica();
}

// Runs for grados_datgradosphp, grados_datfpsphp and medio_datfpmphp as well as the profesiones_
// rows, so those three files also reach the professions tables.
void profesiones(const QString& r) {
  grados(r);
  CargarTablasProfesiones();
}

// This is the one window loader here that skips the degrees tables; its own files load first, then
// the medium-grade tables.
void itinerarios(const QString&) {
  CargarFicherosItinerarios();
  CargarTablasMedio();
}

// Loads the statistics without the degrees tables; it serves the cas/fp, cas/familias and
// fami_estad.txt rows.
void estadistica(const QString&) { CargasDeEstadistica(); }
// The pages' loads come after the degrees tables, for the special-courses and grados.txt rows.
void paginas(const QString& r) {
  grados(r);
  CargasDePaginas();
}
// The certificate rows load with no other tables before them.
void certificados(const QString&) { CargarCertificados(); }
// The advice rows load with no other tables before them.
void consejo(const QString&) { CargarFicherosConsejo(); }

// One row for every file a window reads, with that window's loaders.
const fuzz::Lector kLectores[] = {
    {"arranque_ajustes", "ajustes.ini", arranque},
    {"arranque_textos", "cas/textos", arranque},
    {"arranque_informa", "cas/informa_l", arranque},
    {"arranque_materias", "cas/materias_l", arranque},
    {"grados_materiasp", "cas/materiasp", grados},
    {"grados_carreran", "cas/carreran", grados},
    {"grados_carrenue", "cas/carrenue", grados},
    {"grados_carreranb", "cas/carreranb", grados},
    {"grados_otros", "cas/otros", grados},
    {"grados_itinerar", "cas/itinerar", grados},
    {"grados_fp", "cas/fp", grados},
    {"grados_reqfp", "cas/reqfp", grados},
    {"grados_asignafp", "cas/asignafp", grados},
    {"grados_asignaot", "cas/asignaot", grados},
    {"grados_activida", "cas/activida", grados},
    {"grados_familias", "cas/familias", grados},
    {"grados_profesio", "cas/profesio", grados},
    {"grados_comunida", "comunida", grados},
    {"grados_lugar", "lugar", grados},
    {"grados_comuint", "comuint", grados},
    {"grados_lu1", "lu1", grados},
    {"grados_lu2", "lu2", basica},
    {"grados_lu3", "lu3", grados},
    {"grados_lu4", "lu4", superior},
    {"grados_cuestiocua", "cuestiocua", grados},
    {"grados_cuestioint", "cuestioint", grados},
    {"grados_cuestioeso", "cuestioeso", grados},
    {"grados_datcarnphp", "datcarnphp", grados},
    {"grados_datgradosphp", "datgradosphp", profesiones},
    {"grados_datfpsphp", "datfpsphp", profesiones},
    {"grados_datluggsphp", "datluggsphp", grados},
    {"grados_dobles", "dobles", grados},
    {"medio_cuesgm", "cas/cuesgm", medio},
    {"medio_fp2", "cas/fp2", medio},
    {"medio_asignagm", "cas/asignagm", medio},
    {"medio_datluggmphp", "datluggmphp", medio},
    {"medio_datfpmphp", "datfpmphp", profesiones},
    {"medio_familias", "cas/familias", medio},
    {"superior_comarcas", "comarcas", superior},
    {"superior_comarcasm", "comarcasm", superior},
    {"superior_lu2", "lu2", superior},
    {"basica_datlugbasphp", "datlugbasphp", basica},
    {"basica_fpba", "cas/fpba", basica},
    {"basica_asignaba", "cas/asignaba", basica},
    {"profesiones_fracortas", "cas/fracortas", profesiones},
    {"profesiones_fralargas", "cas/fralargas", profesiones},
    {"profesiones_activida", "cas/activida", profesiones},
    {"profesiones_profesio", "cas/profesio", profesiones},
    {"itinerarios_cuestion", "cas/cuestion", itinerarios},
    {"itinerarios_itinerar", "cas/itinerar", itinerarios},
    {"estadistica_fp", "cas/fp", estadistica},
    {"estadistica_familias", "cas/familias", estadistica},
    {"estadistica_valores", "fami_estad.txt", estadistica},
    {"paginas_cursespe", "cas/cursespe", paginas},
    {"paginas_grados_txt", "cas/grados.txt", paginas},
    {"certificados_certifica", "cas/certifica", certificados},
    {"certificados_certificah", "cas/certificah", certificados},
    {"consejo_cualidad", "cas/cualidad", consejo},
    {"consejo_interes", "cas/interes", consejo},
};

}  // namespace

// Defines LLVMFuzzerInitialize and LLVMFuzzerTestOneInput over the table above. A row's loader
// need not match its name prefix: grados_lu2 runs basica and grados_lu4 runs superior.
SENDARA_FUZZ_TARGET(kLectores)
