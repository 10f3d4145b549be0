// Loading of the degrees module's tables: the readers of materiasp and profesio, the
// checks of the degree records, and the two loaders the degrees window calls at its
// creation (callable without any window).

#include "data/enlace_grados.h"
#include "platform/services.h"

using platform::CopyPas;
using platform::EnteroC;
using platform::TrimPas;

// Reads at most kMaxMateriasBachillerato lines into tabla[1..], each passed through Latin1AUtf8. A
// missing file leaves both tabla and cuenta as they were, and an empty file sets cuenta to 0.
void LeerMateriasP(const QString& ruta, TacarP& tabla, int& cuenta) {
  const auto lineas = platform::LeerLineasVistas(ruta, kMaxMateriasBachillerato);
  if (!lineas) {
    FaltaFichero(ruta);
    return;
  }
  int i = 0;
  for (QByteArrayView l : *lineas) tabla[++i] = Latin1AUtf8(l);
  cuenta = i;
}

// Unlike LeerMateriasP, it writes straight into the three profession tables. A missing file
// changes neither those tables nor cuenta.
void LeerNombresProfesiones(const QString& ruta, int& cuenta) {
  const auto lineas = platform::LeerLineasVistas(ruta, kMaxProfesiones);
  if (!lineas) {
    FaltaFichero(ruta);
    return;
  }
  int i = 0;
  for (QByteArrayView l : *lineas) {
    // Each line gets 22 blanks appended before its fields are cut: the code at characters 1-4, the
    // second code at 6-9 and the name at 11-50.
    const QString linea = Latin1AUtf8(l) + QString(22, QLatin1Char(' '));
    ++i;
    NombresProfesiones[i] = CopyPas(linea, 11, 40);
    CodigosProfesion[i] = CopyPas(linea, 1, 4);
    CodigosProfesion2[i] = CopyPas(linea, 6, 4);
  }
  cuenta = i;
}

void ComprobarDatosGrados() {
  using R = TRegistroGrado;
  // Group numbers beyond the table's bound count as out of range even if the file named more
  // groups.
  const int grupos = qMin(NumGruposCarreras, kMaxGruposCarreras);
  auto dentro = [](std::int32_t& v, int desde, int hasta) {
    // An out-of-range value becomes 0. For example, a Rama of 7 is stored as 0, and
    // RamaDeCarrera[d] then reads 0.
    if (v < desde || v > hasta) v = 0;
  };
  // Runs over NumCarreras as ComprobarCuentaDeCarreras left it; that check sets it to 0 on a
  // mismatch, and then no record is checked or copied.
  for (int d = 1; d <= qMin(NumCarreras, kMaxCarreras); ++d) {
    auto& r = DatosGrados[d];
    dentro(r[R::Rama], 1, kRamas);
    dentro(r[R::Grupo], 1, grupos);
    dentro(r[R::Itinerario1], 1, kItinerarios);
    dentro(r[R::Itinerario2], 1, kItinerarios);
    for (int c = R::Profesion1; c <= R::Profesion4; ++c) dentro(r[c], 1, kMaxProfesiones);
    // Key subjects: lines 1..30 of materiasp, or 50 (the end of the list).
    for (int c = R::Materia1; c <= R::Materia4; ++c)
      if (r[c] != 50) dentro(r[c], 1, 30);
    RamaDeCarrera[d] = r[R::Rama];
  }
}

bool ComprobarCuentaDeCarreras(const QString& R, int lineasGrados, int lineasCarreras) {
  QStringList distintos;
  // A count of -1 (missing file) is not compared. For example, with 300 degrees, a datgradosphp of
  // 300 lines passes while datcarnphp needs 900 lines; with 897 it is named in the message.
  if (lineasGrados >= 0 && lineasGrados != NumCarreras) distintos << R + QStringLiteral("datgradosphp");
  if (lineasCarreras >= 0 && lineasCarreras != 3 * NumCarreras) distintos << R + QStringLiteral("datcarnphp");
  if (distintos.isEmpty()) return true;
  platform::servicios().mensaje(QStringLiteral("El número de carreras de (") + RutaDatos + CarpetaIdioma +
                                QStringLiteral("carreran) no coincide con el de (") +
                                distintos.join(QStringLiteral(") ni con el de (")) +
                                QStringLiteral("). Vuelva a instalar el programa"));
  ErrorArranque = 1;
  NumCarreras = 0;
  return false;
}

bool CargarTablasIdiomaGrados(const QString& L) {
  // r = 1..5 takes captions 515..519.
  for (int r = 1; r <= kRamas; ++r) NombresRamas[r] = txt[514 + r];

  LeerMateriasP(L + QStringLiteral("materiasp"), MateriasBachillerato, NumMateriasBachillerato);
  LeerFicheroLineas(L + QStringLiteral("carreran"), *NombresCarreras, NumCarreras, AnchoLinea);
  // A carreran longer than the degree records can hold is refused beyond them.
  NumCarreras = qMin(NumCarreras, kMaxCarreras);
  LeerTitulosUniversitarios(L + QStringLiteral("carrenue"), TitulosUniversitarios, NumTitulosUniversitarios);
  LeerFicheroLineas(L + QStringLiteral("carreranb"), *GruposCarreras, NumGruposCarreras, AnchoLinea);
  LeerFicheroLineas(L + QStringLiteral("otros"), *OtrosEstudios, NumOtrosEstudios, AnchoCorto);
  LeerFicheroLineas(L + QStringLiteral("itinerar"), *NombresItinerarios, NumItinerarios, AnchoLinea);
  LeerFicheroLineas(L + QStringLiteral("fp"), *TitulosFP, NumTitulosFP, AnchoTitulos);
  // fp is read twice: once as lines and once as sections, with LineaSeccionFP for where each
  // section starts.
  LeerFicheroSecciones(L + QStringLiteral("fp"), *SeccionesFP, NumSeccionesFP, LineaSeccionFP, AnchoTitulos);
  LeerFicheroLineas(L + QStringLiteral("reqfp"), *RequisitosFP, NumRequisitosFP, AnchoCorto);
  LeerAsignaturas(L + QStringLiteral("asignafp"), *AsignaturasFP);
  LeerAsignaturasOtros(L + QStringLiteral("asignaot"));
  LeerLineasSinRelleno(L + QStringLiteral("activida"), *Actividades, NumActividades, 60);
  NumActividades = qMin(NumActividades, kMaxActividades);
  // Both counts are set to their constants whatever the files held.
  NumItinerarios = kItinerarios;
  LeerLineasSinRelleno(L + QStringLiteral("familias"), *FamiliasFP, NumFamiliasFP, 60);
  NumFamiliasFP = kFamilias;

  // The family groups: lines 30 to 38 of familias.
  for (int k = 1; k <= 9; ++k) {
    const QString linea = (*FamiliasFP)[29 + k];
    GruposFamilias[k] = TrimPas(CopyPas(linea, 7, 60));
    for (int j = 1; j <= 3; ++j) {
      // Characters 1-2, 3-4 and 5-6 hold the three numbers. For example, a line starting "031299"
      // gives 3, 12 and 0, since 99 is past kFamilias.
      const auto v = EnteroC(CopyPas(linea, 2 * j - 1, 2));
      // A family number outside the families counts as none.
      FamiliasDeGrupo[k][j] = v && *v >= 0 && *v <= kFamilias ? *v : 0;
    }
  }
  NumGruposFamilias = 9;

  // Activities: a four-character code, a separator, the name.
  for (int k = 1; k <= NumActividades; ++k) {
    const QString linea = (*Actividades)[k];
    // The code is taken before the entry is overwritten by its own name from character 6, so this
    // loop must run only once after each read.
    CodigosActividad[k] = CopyPas(linea, 1, 4);
    (*Actividades)[k] = CopyPas(linea, 6, 60);
  }

  LeerNombresProfesiones(L + QStringLiteral("profesio"), NumProfesiones);

  // The test comes after every reader, so each missing file has already given its message. The
  // steps below run only on success.
  if (ErrorArranque) return false;

  for (int k = 1; k <= NumSeccionesFP; ++k)
    if ((*SeccionesFP)[k].str().startsWith(QLatin1Char('|'))) {
      // When no section starts with "|", the previous value stays; the same holds for
      // PrimerTituloLOMCE below.
      SeccionesAntesLOMCE = k - 1;
      break;
    }
  for (int k = 1; k <= NumTitulosFP; ++k) {
    const QString& t = (*TitulosFP)[k];
    if (t.size() >= 2 && t.at(1) == QLatin1Char('|')) {
      PrimerTituloLOMCE = k;
      break;
    }
  }
  (*NombresCarreras)[0] = txt[48];
  (*NombresItinerarios)[0] = txt[281];
  (*TitulosFP)[0] = txt[294];
  (*RequisitosFP)[0] = txt[277];
  return true;
}

void CargarTablasRaizGrados(const QString& R) {
  LeerFicheroLineas(R + QStringLiteral("comunida"), *Comunidades, NumComunidades, AnchoCorto);
  LeerLugares(R + QStringLiteral("lugar"), NumUniversidades);
  LeerComunidadesInt(R + QStringLiteral("comuint"), NumComunidadesInt);
  LeerFicheroLineas(R + QStringLiteral("lu1"), *LineasLu1, NumLugares1, AnchoLinea);
  LeerFicheroLineas(R + QStringLiteral("lu2"), *LineasLu2, NumLugares2, AnchoLinea);
  LeerFicheroLineas(R + QStringLiteral("lu3"), *LineasLu3, NumLugares3, AnchoLinea);
  LeerFicheroLineas(R + QStringLiteral("lu4"), *LineasLu4, NumLugares4, AnchoLinea);
  LeerCuestionarioCualidades(R + QStringLiteral("cuestiocua"));
  LeerCuestionarioIntereses(R + QStringLiteral("cuestioint"));
  LeerCuestionarioESO(R + QStringLiteral("cuestioeso"));
  // Both degree files are read before the count check, and the check runs before
  // ComprobarDatosGrados, which needs NumCarreras to be final.
  const int lineasCarreras = LeerDatosCarreras(R + QStringLiteral("datcarnphp"));
  const int lineasGrados = LeerDatosGrados(R + QStringLiteral("datgradosphp"));
  // Its false result is dropped here; ErrorArranque carries it to CargarTablasGrados.
  ComprobarCuentaDeCarreras(R, lineasGrados, lineasCarreras);
  ComprobarDatosGrados();
  LeerDatosFPS(R + QStringLiteral("datfpsphp"));
  LeerLugaresGS(R + QStringLiteral("datluggsphp"));
  LeerDobles(R + QStringLiteral("dobles"), NumDobles);
}

bool CargarTablasGrados() {
  // The language tables come first: ComprobarDatosGrados, reached from the root loader, bounds
  // group numbers by NumGruposCarreras from carreranb. A failure here skips the root tables
  // entirely.
  if (!CargarTablasIdiomaGrados(RutaDatos + CarpetaIdioma)) return false;
  CargarTablasRaizGrados(RutaDatos);
  // Also false when the root loader set ErrorArranque, as a count mismatch does.
  return !ErrorArranque;
}
