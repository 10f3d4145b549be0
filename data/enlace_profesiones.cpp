// The professions questionnaire's tables, readers and rules (no window).

#include "data/enlace_profesiones.h"

#include <functional>
#include <optional>

#include "platform/texto.h"

using platform::CopyPas;
using platform::EnteroC;
using platform::TrimPas;

// The two 4-character codes of each short sentence, which PuntosActividades compares with the
// activity codes.
Tabla<Texto<4>, 1, kMaxFrasesCortas> CodigosFraseCorta1, CodigosFraseCorta2;
Tabla<Texto<kBytesFraseCorta>, 1, kMaxFrasesCortas> FrasesCortas;
Tabla<Texto<kBytesFraseLarga>, 1, kMaxFrasesLargas> FrasesLargas;
// Up to four 4-character codes, at positions 1, 6, 11 and 16 of a 19-character field.
Tabla<Texto<kBytesCodigosLarga>, 1, kMaxFrasesLargas> CodigosFraseLarga;
Tabla<Texto<kBytesNombreActividad>, 1, kMaxActividades> NombresActividades;
// The short sentence numbers of each profession; 0 means none.
Tabla<int, 1, kMaxProfesiones> FraseProfesion1, FraseProfesion2;
int NumFrasesCortas = 0, NumFrasesLargas = 0;
// Per profession, element 0 is the count and elements 1.. are study entries; IndicesActividades
// builds these lists.
EstudiosPorProfesion CarrerasPorProfesion, TitulosGSPorProfesion, TitulosGMPorProfesion, OtrosPorProfesion;

namespace {

// The lines of a file, each converted and followed by 22 blanks so that every field can
// be cut by position; nullopt (with the missing-file message) when it cannot be opened.
std::optional<QStringList> lineasRellenas(const QString& ruta, int maximo) {
  const auto crudas = platform::LeerLineasVistas(ruta, maximo);
  if (!crudas) {
    FaltaFichero(ruta);
    return std::nullopt;
  }
  QStringList lineas;
  // The padding makes CopyPas at fixed columns yield blanks where a line is short, e.g. the
  // profession sentence field at columns 54..56.
  for (QByteArrayView l : *crudas) lineas << Latin1AUtf8(l) + QString(22, QLatin1Char(' '));
  return lineas;
}

// A sentence number: trimmed, decimal; blank, not a number or beyond the sentence table
// is 0 (no sentence).
int numeroFrase(const QString& campo) {
  const std::optional<int> v = EnteroC(campo);
  // For example, "  7" gives 7, and "abc" or 0 gives 0.
  return v && *v >= 1 && *v <= kMaxFrasesCortas ? *v : 0;
}

// Professions outside the table are ignored, and an entry beyond kMaxEstudiosTipo is dropped.
// Duplicates are not checked, so the same entry can appear twice.
void anadirEstudio(EstudiosPorProfesion& lista, int p, int entrada) {
  if (p < 1 || p > kMaxProfesiones) return;
  auto& l = lista[p];
  if (l[0] >= kMaxEstudiosTipo) return;
  l[++l[0]] = entrada;
}

bool esBlanco(const QString& codigo) { return TrimPas(codigo).isEmpty(); }

QString linea(const Bloque<tipoarray>& tabla, int i) {
  // An unloaded table or an index out of range gives an empty string.
  if (!tabla.reservado() || !tipoarray::dentro(i)) return {};
  return QuitarBlancosFinales((*tabla)[i]);
}

}  // namespace

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------

bool LeerFrases(const QString& ruta, int& cuenta, int tipo) {
  // Tipo 1 is short sentences, 2 is long sentences, and any other value reads activities.
  const int maximo = tipo == 1 ? kMaxFrasesCortas : tipo == 2 ? kMaxFrasesLargas : kMaxActividades;
  const auto lineas = lineasRellenas(ruta, maximo);
  if (!lineas) return false;
  int i = 0;
  for (const QString& l : *lineas) {
    ++i;
    switch (tipo) {
      case 1:
        // Columns are 1-based: codes at 1..4 and 6..9, and the sentence from column 11 for 60
        // characters.
        CodigosFraseCorta1[i] = CopyPas(l, 1, 4);
        CodigosFraseCorta2[i] = CopyPas(l, 6, 4);
        FrasesCortas[i] = CopyPas(l, 11, 60);
        break;
      case 2:
        FrasesLargas[i] = CopyPas(l, 1, 115);
        CodigosFraseLarga[i] = CopyPas(l, 116, 19);
        break;
      default:
        CodigosActividad[i] = CopyPas(l, 1, 4);
        NombresActividades[i] = CopyPas(l, 6, 60);
        break;
    }
  }
  // The count is the number of lines read; an empty file gives 0 and still returns true.
  cuenta = i;
  return true;
}

bool LeerProfesiones(const QString& ruta, int& cuenta) {
  const auto lineas = lineasRellenas(ruta, kMaxProfesiones);
  if (!lineas) return false;
  int i = 0;
  for (const QString& l : *lineas) {
    ++i;
    CodigosProfesion[i] = CopyPas(l, 1, 4);
    CodigosProfesion2[i] = CopyPas(l, 6, 4);
    NombresProfesiones[i] = CopyPas(l, 11, 40);
    // Sentence numbers sit at columns 51..53 and 54..56, and invalid ones become 0.
    FraseProfesion1[i] = numeroFrase(CopyPas(l, 51, 3));
    FraseProfesion2[i] = numeroFrase(CopyPas(l, 54, 3));
  }
  cuenta = i;
  return true;
}

void IndicesActividades() {
  // The lists are emptied first, so a second call does not duplicate entries.
  for (EstudiosPorProfesion* t : {&CarrerasPorProfesion, &TitulosGSPorProfesion, &TitulosGMPorProfesion, &OtrosPorProfesion})
    t->vaciar();
  for (int i = 1; i <= qMin(NumCarreras, Tdatgrados::hasta); ++i)
    for (int c = TRegistroGrado::Profesion1; c <= TRegistroGrado::Profesion4; ++c)
      anadirEstudio(CarrerasPorProfesion, DatosGrados[i][c], i);
  for (int i = 1; i <= qMin(NumTitulosFP, TdatFPS::hasta); ++i)
    for (int c = 18; c <= 23; ++c) anadirEstudio(TitulosGSPorProfesion, DatosFPS[i][c], i);
  for (int i = 1; i <= qMin(NumLineasFp2, TdatFPM::hasta); ++i)
    for (int c = 1; c <= 3; ++c) anadirEstudio(TitulosGMPorProfesion, DatosFPM[i][c], i);
  // Professions whose way in is an academy, a public exam or a sports teaching course.
  const struct {
    int profesion;
    int otros[2];
  } fijos[] = {{32, {7, 0}}, {33, {6, 0}}, {35, {5, 8}}, {36, {6, 9}}, {52, {kOtrosOposiciones, 0}},
               {53, {kOtrosAcademias, 0}}};
  // Zero slots pad the pairs and are skipped.
  for (const auto& f : fijos)
    for (int o : f.otros)
      if (o > 0) anadirEstudio(OtrosPorProfesion, f.profesion, o);
}

bool CargarTablasProfesiones() {
  const QString L = RutaDatos + CarpetaIdioma;
  // Each reader is called before `&& ok` is tested, so every file is read and every missing one is
  // reported.
  bool ok = LeerFrases(L + QStringLiteral("fracortas"), NumFrasesCortas, 1);
  ok = LeerFrases(L + QStringLiteral("fralargas"), NumFrasesLargas, 2) && ok;
  ok = LeerFrases(L + QStringLiteral("activida"), NumActividades, 3) && ok;
  ok = LeerProfesiones(L + QStringLiteral("profesio"), NumProfesiones) && ok;
  // The indexes are built even when a file failed.
  IndicesActividades();
  if (ok) {
    // The consistency check runs only when all four files were read; the file it names is reported
    // as missing and the load fails.
    const QString danado = FicheroSinRondas();
    if (!danado.isEmpty()) {
      FaltaFichero(L + danado);
      return false;
    }
  }
  return ok;
}

// Returns the file to blame, or empty when every long sentence reaches some short sentence. It
// blames fralargas when there are no long sentences, or when a sentence's codes reach nothing and
// none is an activity code.
QString FicheroSinRondas() {
  const QString largas = QStringLiteral("fralargas");
  if (NumFrasesLargas < 1) return largas;
  for (int k = 0; k < qMin(NumFrasesLargas, kMaxFrasesLargas); ++k) {
    const QStringList codigos = CodigosDeLargas({k});
    if (!FrasesDeCodigos(codigos).isEmpty()) continue;
    // Codes that are activities of activida are the sentence's right ones: the
    // professions of those activities then point to no short sentence.
    for (const QString& c : codigos)
      for (int a = 1; a <= qMin(NumActividades, kMaxActividades); ++a)
        if (CodigosActividad[a] == c) return QStringLiteral("profesio");
    return largas;
  }
  return QString();
}

void ReiniciarProfesiones() {
  CodigosFraseCorta1.vaciar();
  CodigosFraseCorta2.vaciar();
  FrasesCortas.vaciar();
  FrasesLargas.vaciar();
  CodigosFraseLarga.vaciar();
  NombresActividades.vaciar();
  FraseProfesion1.vaciar();
  FraseProfesion2.vaciar();
  NumFrasesCortas = NumFrasesLargas = 0;
  for (EstudiosPorProfesion* t : {&CarrerasPorProfesion, &TitulosGSPorProfesion, &TitulosGMPorProfesion, &OtrosPorProfesion})
    t->vaciar();
}

// ---------------------------------------------------------------------------
// Rounds
// ---------------------------------------------------------------------------

QStringList CodigosDeLargas(const QList<int>& filas) {
  QStringList codigos;
  for (int k : filas) {
    // Rows are 0-based, while the table starts at 1.
    if (!decltype(CodigosFraseLarga)::dentro(k + 1)) continue;
    const QString campo = CodigosFraseLarga[k + 1];
    for (int desde : {1, 6, 11, 16}) {
      const QString c = CopyPas(campo, desde, 4);
      // Blank and repeated codes are skipped, and collecting stops at kMaxCodigosRecogidos codes.
      if (esBlanco(c) || codigos.contains(c) || codigos.size() >= kMaxCodigosRecogidos) continue;
      codigos << c;
    }
  }
  return codigos;
}

QVector<int> FrasesDeCodigos(const QStringList& codigos) {
  QVector<int> frases;
  // There are four passes: the primary code with the first sentence, then with the second
  // sentence, then the secondary code with each. The pass order sets the order of the returned
  // sentences.
  for (int paso = 1; paso <= 4; ++paso) {
    const auto& codigosProf = paso <= 2 ? CodigosProfesion : CodigosProfesion2;
    const auto& frasesProf = paso % 2 == 1 ? FraseProfesion1 : FraseProfesion2;
    for (int p = 1; p <= qMin(NumProfesiones, kMaxProfesiones); ++p)
      for (const QString& c : codigos) {
        const int f = frasesProf[p];
        if (codigosProf[p] == c && f != 0 && !frases.contains(f) && frases.size() < kMaxFrasesCortas) frases << f;
      }
  }
  return frases;
}

RepartoRondas RepartirRondas(const QVector<int>& frases) {
  RepartoRondas r;
  const int m = static_cast<int>(qMin<qsizetype>(frases.size(), kMaxFrasesCortas));
  // Rounds up an integer division, e.g. arriba(9, 4) is 3.
  const auto arriba = [](int a, int b) { return a / b + (a % b > 0 ? 1 : 0); };
  r.TamanoRonda = 4;
  r.NumRondas = arriba(m, 4);
  // Past kMaxRondas rounds, the number of rounds is capped and each round grows to fit all m
  // sentences.
  if (r.NumRondas > kMaxRondas) {
    r.NumRondas = kMaxRondas;
    r.TamanoRonda = arriba(m, kMaxRondas);
  }
  int k = 0;
  // Sentences are dealt across the rounds, so with 10 sentences in 3 rounds, round 1 gets 1, 4, 7
  // and 10, and rounds 2 and 3 end one short.
  for (int pos = 1; pos <= r.TamanoRonda; ++pos)
    for (int ronda = 1; ronda <= r.NumRondas && k < m; ++ronda) r.Rondas[ronda][pos] = frases[k++];
  return r;
}

QVector<int> FrasesDeRonda(const RepartoRondas& reparto, int ronda) {
  QVector<int> frases;
  if (!TablaRondas::dentro(ronda)) return frases;
  for (int pos = 1; pos <= qMin(reparto.TamanoRonda, kMaxPosicionesRonda); ++pos) {
    const int f = reparto.Rondas[ronda][pos];
    // The first 0 position ends the round.
    if (f == 0) break;
    frases << f;
  }
  return frases;
}

// ---------------------------------------------------------------------------
// Scoring and results
// ---------------------------------------------------------------------------

QVector<double> PuntosActividades(const QVector<int>& repaso, int elegida) {
  const int n = qMin(NumActividades, kMaxActividades);
  QVector<double> puntos(n + 1, 0.0);
  for (int a = 1; a <= n; ++a)
    for (int k = 0; k < repaso.size(); ++k) {
      const int s = repaso[k];
      if (s < 1 || s > kMaxFrasesCortas) continue;
      const bool elegido = k == elegida;
      // A primary-code match scores 1, or 2.5 for the chosen index; a secondary-code match scores
      // 0.5, or 1.25 when chosen. For example, a chosen sentence matching on both codes adds 3.75.
      if (CodigosFraseCorta1[s] == CodigosActividad[a]) puntos[a] += (elegido ? 1.5 : 0) + 1;
      // A blank secondary code is skipped so that blank activity codes cannot match it.
      if (!esBlanco(CodigosFraseCorta2[s]) && CodigosFraseCorta2[s] == CodigosActividad[a])
        puntos[a] += 0.5 + (elegido ? 0.75 : 0);
    }
  return puntos;
}

QVector<ActividadPuntuada> OrdenarActividades(const QVector<double>& puntos) {
  QVector<ActividadPuntuada> l;
  // Activities scoring 0 are left out, and index 0 is unused.
  for (int a = 1; a < puntos.size(); ++a)
    if (puntos[a] > 0) l.append({a, puntos[a]});
  // Bubbles the better scores up from the end; equal scores never swap.
  const int n = static_cast<int>(l.size());
  for (int i = 0; i < n - 1; ++i)
    for (int j = n - 1; j > i; --j)
      if (l[j - 1].puntos < l[j].puntos) std::swap(l[j - 1], l[j]);
  return l;
}

QVector<int> ProfesionesDeFrase(int frase) {
  QVector<int> profesiones;
  QStringList nombres;
  if (frase <= 0) return profesiones;
  for (int p = 1; p <= qMin(NumProfesiones, kMaxProfesiones); ++p) {
    if (FraseProfesion1[p] != frase && FraseProfesion2[p] != frase) continue;
    const QString nombre = QuitarBlancosFinales(NombresProfesiones[p]);
    // A profession with the same trimmed name as one already listed is skipped, and the first is
    // kept.
    if (nombres.contains(nombre)) continue;
    nombres << nombre;
    profesiones << p;
  }
  return profesiones;
}

QVector<int> ProfesionesDeCodigo(const QString& codigo) {
  QVector<int> profesiones;
  // A blank code matches no profession.
  if (esBlanco(codigo)) return profesiones;
  for (int p = 1; p <= qMin(NumProfesiones, kMaxProfesiones); ++p)
    if (CodigosProfesion[p] == codigo || CodigosProfesion2[p] == codigo) profesiones << p;
  return profesiones;
}

QStringList LineasEstudios(int p, const QString& prefijo) {
  QStringList lineas;
  if (p < 1 || p > kMaxProfesiones) return lineas;
  // The two special entries map to fixed captions; any other entry is a line of OtrosEstudios.
  const auto otros = [](int e) -> QString {
    if (e == kOtrosOposiciones) return txt[609];
    if (e == kOtrosAcademias) return txt[610];
    return linea(OtrosEstudios, e);
  };
  const struct {
    const EstudiosPorProfesion& lista;
    int caption;
    std::function<QString(int)> nombre;
  } tipos[] = {{CarrerasPorProfesion, 627, [](int e) { return linea(NombresCarreras, e); }},
               {TitulosGSPorProfesion, 47, [](int e) { return linea(TitulosFP, e); }},
               {TitulosGMPorProfesion, 113, [](int e) { return linea(LineasFp2, e); }},
               {OtrosPorProfesion, 628, otros}};
  for (const auto& t : tipos) {
    const auto& l = t.lista[p];
    if (l[0] == 0) continue;
    // A type with an empty list prints nothing; otherwise an indented heading comes first, cut to
    // kAnchoLineaEstudios.
    lineas << (QString(6, QLatin1Char(' ')) + txt[t.caption] + QLatin1Char(':')).left(kAnchoLineaEstudios);
    for (int k = 1; k <= l[0]; ++k) lineas << (prefijo + t.nombre(l[k])).left(kAnchoLineaEstudios);
  }
  return lineas;
}

int ConstruirImpresionProfesiones(const ImpresionProfesiones& r) {
  tipoarrayI& B = *BufferImpresion;
  LineaActualImpresion = 0;
  NumLineasNegrita = 0;
  const auto anadir = [&](const QString& texto, bool negrita = false) {
    // A line is marked bold only when AnadirLineaImpresion reports that it was added.
    if (AnadirLineaImpresion(B, LineaActualImpresion, texto) && negrita) MarcarNegrita(LineaActualImpresion);
  };
  // Element 0 holds the student's name, and the page lines start at 1.
  B[0] = NombreAlumno;
  anadir(r.titulo, true);
  anadir(QString());
  anadir(txt[124]);
  anadir(r.profesionesDeFrase, true);
  anadir(QString(6, QLatin1Char(' ')) + QStringLiteral("- ") + r.estudiosProfesion);
  for (int p : r.profesiones) {
    if (p < 1 || p > kMaxProfesiones) continue;
    anadir(QStringLiteral("- ") + QuitarBlancosFinales(NombresProfesiones[p]), true);
    for (const QString& l : LineasEstudios(p, QStringLiteral("- "))) anadir(QString(4, QLatin1Char(' ')) + l);
  }
  anadir(QString());
  anadir(txt[642], true);
  for (const QString& f : r.filasActividades) anadir(f);
  anadir(QString());
  anadir(QString(5, QLatin1Char(' ')) + txt[624] + QStringLiteral(" 1.:"));
  // Lists the professions whose first or second code equals the best activity's code, and only
  // when that activity index is valid.
  if (r.mejorActividad >= 1 && r.mejorActividad <= kMaxActividades)
    for (int p : ProfesionesDeCodigo(CodigosActividad[r.mejorActividad]))
      anadir(QStringLiteral(" - ") + QuitarBlancosFinales(NombresProfesiones[p]));
  return LineaActualImpresion;
}
