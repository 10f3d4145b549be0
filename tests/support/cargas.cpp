#include "support/cargas.h"

#include "data/enlace.h"
#include "data/enlace_basica.h"
#include "data/enlace_consejo.h"
#include "data/enlace_cursos.h"
#include "data/enlace_estadistica.h"
#include "data/enlace_insercion.h"
#include "data/enlace_paginas_grados.h"
#include "data/enlace_profesiones.h"

void CargasDeEstadistica() {
  LineasEstad titulos, familias, valores;
  EnterosEstad familiaDeLinea;
  int n = 0;
  CargarTablasEstadistica(titulos, familiaDeLinea, n, familias, valores);
}

void CargasDeVentanas() {
  CargasDeEstadistica();
  // Degrees, then the higher level, advice, itineraries, the intermediate and basic
  // levels, certificates and professions, which build on the degrees tables.
  CargarTablasGrados();
  CargarComarcasFP();
  CargarCodigosFP();
  CargarFicherosConsejo();
  CargarFicherosItinerarios();
  CargarTablasMedio();
  CargarGruposFamiliasGM();
  CargarTablasBasica();
  CargarFpba();
  CargarCertificados();
  CargarTablasProfesiones();
}

void CargasDePaginas() {
  CargarCursosEspe(RutaDatos + CarpetaIdioma + QStringLiteral("cursespe"));
  const QString ruta = RutaGradosTxt();
  const int carreras = qBound(0, NumCarreras, 3);
  for (int d = 1; d <= carreras; ++d) SeccionDeGrados(ruta, DatosGrados[d][TRegistroGrado::Codigo]);
  // The job-insertion view of the statistics window.
  FilasInsercion(LeerLineasRecortadas(CarpetaEstadisticas() + QStringLiteral("insercion")));
  LeerTextoInsercion(CarpetaEstadisticas() + QStringLiteral("resins"));
}
