// The line readers, the captions reader and the line files the windows read themselves.

#include <iterator>

#include "data/enlace.h"
#include "data/enlace_cursos.h"
#include "data/enlace_estadistica.h"
#include "data/enlace_grados.h"
#include "data/enlace_paginas_grados.h"
#include "data/enlace_profesiones.h"
#include "fuzz/comun.h"

namespace {

// Count handed to several readers; lineas_simples reads it back after its call to bound its loop.
int n = 0;

// The row order is the selector order. Some files appear twice: cas/activida, cas/profesio and
// cas/fp are each fed to two different readers.
const fuzz::Lector kLectores[] = {
    {"lineas", "cas/carreran", [](const QString& r) { LeerFicheroLineas(r, *NombresCarreras, n, AnchoLinea); }},
    {"lineas75", "cas/cuesgm", [](const QString& r) { LeerLineas75(r, *LineasCuesgm, n, 75); }},
    {"textos", "cas/textos",
     [](const QString& r) {
       // The captions are read into the shared TextosInterfaz table first.
       LeerTextos(r, *TextosInterfaz);
       // Runs after the read, so the captions just parsed from the input also go through the
       // assignment step.
       AsignarTextos();
     }},
    {"sin_relleno", "cas/activida", [](const QString& r) { LeerLineasSinRelleno(r, *Actividades, n, 60); }},
    {"lineas90", "cas/certificah", [](const QString& r) { LeerLineas90(r, *LineasCertificah, n); }},
    {"lom", "cas/informa_l", [](const QString& r) { LeerLineasLom(r, LineasInforma, NumLineasInforma, AnchoLinea); }},
    {"titulos_univ", "cas/carrenue",
     [](const QString& r) { LeerTitulosUniversitarios(r, TitulosUniversitarios, NumTitulosUniversitarios); }},
    {"secciones", "cas/fp",
     [](const QString& r) { LeerFicheroSecciones(r, *SeccionesFP, NumSeccionesFP, LineaSeccionFP, AnchoTitulos); }},
    {"asignaturas", "cas/asignafp", [](const QString& r) { LeerAsignaturas(r, *AsignaturasFP); }},
    {"asignaturas_otros", "cas/asignaot", [](const QString& r) { LeerAsignaturasOtros(r); }},
    {"materiasp", "cas/materiasp",
     [](const QString& r) { LeerMateriasP(r, MateriasBachillerato, NumMateriasBachillerato); }},
    {"nombres_profesiones", "cas/profesio", [](const QString& r) { LeerNombresProfesiones(r, NumProfesiones); }},
    {"cursos", "cas/cursespe", [](const QString& r) { CargarCursosEspe(r); }},
    {"titulos_familias", "cas/fp",
     [](const QString& r) {
       // These tables are local to this reader, so its results land outside every shared table;
       // only n is shared.
       LineasEstad l;
       EnterosEstad f;
       LeerTitulosFamilias(r, l, f, n);
     }},
    {"lineas_simples", "fami_estad.txt",
     [](const QString& r) {
       LineasEstad l;
       LeerLineasSimples(r, l, n);
       // Counts from 1, and qMin keeps k within kMaxLineasEstad even when n reports more lines
       // than the table holds.
       for (int k = 1; k <= qMin(n, kMaxLineasEstad); ++k) {
         double v = 0;
         // v only receives the value; each line's study field and work field go through the value
         // parser, and the result is thrown away.
         ValorEstad(CampoEstudios(l[k]), v);
         ValorEstad(CampoTrabajo(l[k]), v);
       }
     }},
    {"frases_cortas", "cas/fracortas", [](const QString& r) { LeerFrases(r, NumFrasesCortas, 1); }},
    {"frases_largas", "cas/fralargas", [](const QString& r) { LeerFrases(r, NumFrasesLargas, 2); }},
    {"actividades", "cas/activida", [](const QString& r) { LeerFrases(r, NumActividades, 3); }},
    {"profesiones", "cas/profesio", [](const QString& r) { LeerProfesiones(r, NumProfesiones); }},
    {"grados_txt", "cas/grados.txt",
     [](const QString& r) {
       // Looks up fixed codes from 0 to 999 in the same input, so both early and far codes are
       // searched whatever the file holds.
       for (int codigo : {0, 1, 7, 120, 999}) SeccionDeGrados(r, codigo);
     }},
};

}  // namespace

// Defines LLVMFuzzerInitialize and LLVMFuzzerTestOneInput over this table.
SENDARA_FUZZ_TARGET(kLectores)
