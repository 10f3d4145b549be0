// The degrees module's shared tables.

#include "data/enlace_grados.h"

TacarP MateriasBachillerato;
int NumMateriasBachillerato = 0;
Tabla<std::int32_t, 1, 350> RamaDeCarrera;
// Filled from captions 515..519 by CargarTablasIdiomaGrados, not from a file.
Tabla<Texto<60>, 1, kRamas> NombresRamas;
Tabla<Texto<4>, 1, kMaxActividades> CodigosActividad;
Tabla<Texto<kBytesProfesion>, 1, kMaxProfesiones> NombresProfesiones;
Tabla<Texto<4>, 1, kMaxProfesiones> CodigosProfesion, CodigosProfesion2;
int NumProfesiones = 0;
Tabla<Texto<60>, 1, kMaxGruposFamilias> GruposFamilias;
Tabla<Tabla<int, 1, 3>, 1, kMaxGruposFamilias> FamiliasDeGrupo;
int NumGruposFamilias = 0;
int SeccionesAntesLOMCE = 0;
int PrimerTituloLOMCE = 0;

Byte ListaBloqueada = 0;
// Both row maps hold kMaxFilasLista rows, one per row or node the finder builds.
Tabla<std::int32_t, 1, kMaxFilasLista> IndiceFilas;
Tabla<Byte, 1, kMaxFilasLista> FilaEsCabecera;

Byte VistaGrados = 0, VistaCarrera = 0, VistaDobles = 0, VistaDeportes = 0, VistaArtes = 0, VistaMusica = 0,
     VistaDanza = 0, VistaDramatico = 0, VistaArtesPlasticas = 0, VistaMaster = 0;
// The one flag that starts at 1; ReiniciarTablasGrados restores that value.
Byte EnListaRamas = 1;
Byte ArbolDeGrupos = 0;
Byte EnUsoFPS = 0;
Byte OrdenAlfabetico = 0;
Byte DesdeCatalogo = 0;
int NumLineasCatalogo = 0;

namespace {
// Its single instance is constructed along with the unit's other static objects and gives each
// listed table its name through nombrar. The counts and flags get no name.
struct NombresGrados {
  NombresGrados() {
    MateriasBachillerato.nombrar("MateriasBachillerato");
    RamaDeCarrera.nombrar("RamaDeCarrera");
    NombresRamas.nombrar("NombresRamas");
    CodigosActividad.nombrar("CodigosActividad");
    NombresProfesiones.nombrar("NombresProfesiones");
    CodigosProfesion.nombrar("CodigosProfesion");
    CodigosProfesion2.nombrar("CodigosProfesion2");
    GruposFamilias.nombrar("GruposFamilias");
    FamiliasDeGrupo.nombrar("FamiliasDeGrupo");
    IndiceFilas.nombrar("IndiceFilas");
    FilaEsCabecera.nombrar("FilaEsCabecera");
  }
} nombresGrados;
}  // namespace

// Each count goes to 0 along with its table, so no count is left pointing into an emptied table.
void ReiniciarTablasGrados() {
  MateriasBachillerato.vaciar();
  NumMateriasBachillerato = 0;
  RamaDeCarrera.vaciar();
  NombresRamas.vaciar();
  CodigosActividad.vaciar();
  NombresProfesiones.vaciar();
  CodigosProfesion.vaciar();
  CodigosProfesion2.vaciar();
  NumProfesiones = 0;
  GruposFamilias.vaciar();
  // Each element of FamiliasDeGrupo is itself a table, so the three numbers of every group are
  // emptied one group at a time.
  for (auto& g : FamiliasDeGrupo) g.vaciar();
  NumGruposFamilias = 0;
  SeccionesAntesLOMCE = 0;
  PrimerTituloLOMCE = 0;
  ListaBloqueada = 0;
  IndiceFilas.vaciar();
  FilaEsCabecera.vaciar();
  // All ten view flags go back to 0.
  VistaGrados = VistaCarrera = VistaDobles = VistaDeportes = VistaArtes = VistaMusica = VistaDanza = 0;
  VistaDramatico = VistaArtesPlasticas = VistaMaster = 0;
  EnListaRamas = 1;
  ArbolDeGrupos = 0;
  EnUsoFPS = 0;
  OrdenAlfabetico = 0;
  DesdeCatalogo = 0;
  NumLineasCatalogo = 0;
}
