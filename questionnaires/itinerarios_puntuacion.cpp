// Scoring of the ESO itineraries questionnaire.

#include "questionnaires/itinerarios_puntuacion.h"

#include "platform/texto.h"

using platform::CopyPas;

// Questions are numbered from 1, like the lines of LineasCuestion that CargarPregunta reads them
// from.
Tabla<TPreguntaItinerario, 1, kMaxPreguntas> PreguntasItinerario;
// These start-up values are the same ones ReiniciarPuntuacion restores; change both together.
int PreguntasEnCurso = 0, PreguntasPrimeraParte = kPrimeraParteESO, NumGrupos = 20, NumGruposOrdenados = 13;
Byte CuestionarioCorto = 0, PrimeraParteSuperada = 0, ResultadosVisibles = 0, SegundaOportunidad = 1;
Tabla<int, 1, kMaxOrdenGrupos> OrdenGrupos;
int GrupoRuta1 = 0, GrupoRuta2 = 0;
LineasDestacadas Destacadas;
Byte CuestionarioIniciado = 0, CuestionarioEnCurso = 0, CuestionarioCerrado = 0;

namespace {

// A static object whose constructor names the two tables once at program start, before any scoring
// runs.
struct Nombres {
  Nombres() {
    PreguntasItinerario.nombrar("PreguntasItinerario");
    OrdenGrupos.nombrar("OrdenGrupos");
  }
} nombres;

// The first route of the scoring run and its group (the best group by all questions).
QString primeraRuta;
// Set only by a kind-1 call of RutaEstudios and read by the kind-2 call, so the first route must
// always be built before the second.
int mejorGrupo = 0;

// Route label 21..27 (itinerar lines), blanks kept.
QString rotulo(int linea) { return RotulosItinerario[linea - 20].str(); }
// Result text of itinerar line `linea` (30 onwards).
QString texto(int linea) {
  const int j = linea - 29;
  return j >= 1 && j <= kMaxTextosResultado ? TextosResultado[j].str() : QString();
}

const QString kSubrayado = QString(56, QLatin1Char('_'));

QString blancos(int n) { return QString(n, QLatin1Char(' ')); }

// The mark of a sum of points over a sum of maxima; 0 when there is nothing to mark.
double nota(double puntos, double maximo) { return maximo > 0 ? puntos * 10 / maximo : 0; }

// A question number of a group row that the scoring may read: within the questions on
// show (numbers outside are skipped).
bool preguntaValida(int q) { return q >= 1 && q <= PreguntasEnCurso; }

// The joiner of a group's two routes, with its blanks.
QString enlaceRutas() { return QLatin1Char(' ') + platform::TrimPas(txt[744]) + QLatin1Char(' '); }

}  // namespace

QStringList PartirRuta(const QString& linea) {
  constexpr int kSangria = 6;
  QStringList partes;
  QString resto = linea;
  // The blanks that pad a route's last label count for nothing.
  while (platform::BytesUtf8(QuitarBlancosFinales(resto)) > kBytesLinea) {
    // The head is cut by bytes, so a multi-byte character is never split; the break point is then
    // chosen inside it.
    const QString cabeza = platform::CortarBytes(resto, kBytesLinea);
    const QString enlace = enlaceRutas();
    // The search starts past the six-blank indent, so the indent of a continued line is never
    // taken for a break.
    qsizetype corte = resto.indexOf(enlace, kSangria);
    if (corte >= 0 && corte + enlace.size() - 1 <= cabeza.size()) {
      // Cutting at size-1 keeps the joiner's leading blank and word on this line and drops its
      // trailing blank.
      corte += enlace.size() - 1;
    } else {
      corte = cabeza.lastIndexOf(QLatin1Char(' '));
      while (corte > kSangria && cabeza.at(corte - 1) == QLatin1Char(' ')) --corte;
      // With no blank after the indent (lastIndexOf gives -1, or only the indent is blank), the
      // whole byte-limited head is taken.
      if (corte <= kSangria) corte = cabeza.size();
    }
    partes << cabeza.left(corte);
    resto = blancos(kSangria) + resto.mid(corte).trimmed();
  }
  partes << resto;
  return partes;
}

void CargarPregunta(int i) {
  const QString linea = (*LineasCuestion)[i].str();
  const auto digito = [&](int col) {
    // A column past the end of the line reads as a null character, so a short line gives class or
    // scale 0.
    const QChar c = linea.size() >= col ? linea.at(col - 1) : QChar();
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0;
  };
  TPreguntaItinerario& p = PreguntasItinerario[i];
  p.Opciones = digito(2);
  p.Clase = digito(1);
  p.Texto = CopyPas(linea, 3, 49);
  (*LineasPreguntas)[i] = p.Texto;
  p.Respuesta = 1;
}

namespace {
// Row of a weight class in the points tables; -1 for a class that scores nothing.
int filaDeClase(int clase) {
  // Classes 2–5, 8 and 9 map to rows 0–5 of kMaximos and kPuntos; every other class scores
  // nothing.
  switch (clase) {
    case 2: return 0;
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    case 8: return 4;
    case 9: return 5;
    default: return -1;
  }
}
// The maximum of each class, which a yes earns on the yes/no scale.
const double kMaximos[] = {3, 5, 7, 10, 20, 30};
// Points of answers 1 to 5 on the other scales.
const double kPuntos[][5] = {
    {0, 1, 2, 3, 0}, {0, 1, 3, 5, 0}, {0, 2, 5, 7, 0}, {0, 4, 7, 10, 0}, {0, 5, 10, 15, 20}, {0, 8, 16, 23, 30},
};
}  // namespace

double PuntosRespuesta(int respuesta, int clase, int escala) {
  const int fila = filaDeClase(clase);
  if (fila < 0 || respuesta < 1 || respuesta > 5) return 0;
  // On the yes/no scale only answer 2 earns points. For example, class 8 gives 20 for answer 2; on
  // another scale, answer 3 gives kPuntos[4][2] = 10.
  if (escala == 2) return respuesta == 2 ? kMaximos[fila] : 0;
  return kPuntos[fila][respuesta - 1];
}

// A class that scores nothing still counts 7 towards the maximum.
double PuntosMaximos(int clase) {
  const int fila = filaDeClase(clase);
  // A non-scoring class still adds 7 to the maximum, so such questions lower a mark without ever
  // raising it.
  return fila < 0 ? 7 : kMaximos[fila];
}

QString TextoNota(double nota) { return QString::asprintf("%4.1f", nota); }

QString TextoNotaGeneral(double nota) { return TextoNota(nota < 5 ? qMin(nota, 4.9) : nota); }

void OrdenarPorNota(tipoarray& lineas, NotasGrupos& notas, int n, bool& ordenHecho) {
  n = qBound(0, n, kMaxOrdenGrupos);
  if (!ordenHecho)
    for (int i = 1; i <= n; ++i) OrdenGrupos[i] = i;
  // Each pass bubbles the highest remaining mark up from the bottom. The strict < never swaps
  // equal marks.
  for (int i = 1; i <= n - 1; ++i)
    for (int j = n; j >= i + 1; --j)
      if (notas[j - 1] < notas[j]) {
        std::swap(notas[j - 1], notas[j]);
        const QString t = lineas[j - 1].str();
        lineas[j - 1] = lineas[j].str();
        lineas[j] = t;
        // Only the first call records OrdenGrupos, so a later sort reorders its own lines without
        // disturbing the group order of the first ranking.
        if (!ordenHecho) std::swap(OrdenGrupos[j - 1], OrdenGrupos[j]);
      }
  ordenHecho = true;
}

QString RutaEstudios(int tipo, int grupo) {
  const QString o = enlaceRutas();
  QString ruta;
  switch (grupo) {
    // Groups 1 and 10 join two labels. The first label's trailing blanks are trimmed so the joiner
    // sits right after its last word; groups outside 1..13 give an empty route.
    case 1: ruta = QuitarBlancosFinales(rotulo(27)) + o + rotulo(26); break;
    case 2: ruta = rotulo(22); break;
    case 3: ruta = rotulo(26); break;
    case 4: ruta = rotulo(27); break;
    case 5:
    case 6:
    case 7: ruta = rotulo(24); break;
    case 8:
    case 9: ruta = rotulo(23); break;
    case 10: ruta = QuitarBlancosFinales(rotulo(24)) + o + rotulo(23); break;
    case 11:
    case 12:
    case 13: ruta = rotulo(25); break;
    default: break;
  }
  if (tipo == 1) {
    mejorGrupo = grupo;
    GrupoRuta1 = grupo;
    primeraRuta = ruta;
    return ruta;
  }
  GrupoRuta2 = 0;
  // When no group matched (grupo 0), the route is empty, and an empty string is contained in any
  // first route, so the second route comes back empty too.
  if (mejorGrupo == 1 || mejorGrupo == 10 || ruta.contains(primeraRuta) || primeraRuta.contains(ruta)) return {};
  GrupoRuta2 = grupo;
  return txt[123] + QLatin1Char(' ') + ruta;
}

Puntuacion PuntuarCuestionario() {
  tipoarray& R = *LineasResultado;
  const int enCurso = qBound(0, PreguntasEnCurso, kMaxPreguntas);
  Tabla<double, 1, kMaxPreguntas> puntos;
  for (int i = 1; i <= enCurso; ++i) {
    const TPreguntaItinerario& p = PreguntasItinerario[i];
    puntos[i] = PuntosRespuesta(p.Respuesta, p.Clase, p.Opciones);
  }

  // Overall mark: the first part alone, in both tests.
  double total = 0, maximo = 0;
  for (int i = 1; i <= qMin(PreguntasPrimeraParte, enCurso); ++i) {
    maximo += PuntosMaximos(PreguntasItinerario[i].Clase);
    total += puntos[i];
  }
  Puntuacion r;
  r.nota = nota(total, maximo);
  const int ordenados = qBound(0, NumGruposOrdenados, kMaxOrdenGrupos);
  const int grupos = qBound(0, NumGrupos, kMaxGruposCuestionario);
  // Column 0 of a CuestionarioESO row holds how many question numbers follow it, capped at
  // kMaxItemsGrupo.
  auto cuenta = [](int k) { return qBound(0, int((*CuestionarioESO)[k][0]), kMaxItemsGrupo); };

  if (CuestionarioCorto) {
    bool grupoFlojo = false;
    // With the defaults, groups 14..19 are checked. The loop stops at the first group marked below
    // 6.
    for (int k = ordenados + 1; k <= grupos - 1 && !grupoFlojo; ++k) {
      // Starting the maximum at 0.05 keeps a group with no valid questions from dividing by zero.
      // For example, 3 points over 5.05 is 5.94, which is weak.
      double s = 0, m = 0.05;
      for (int j = 1; j <= cuenta(k); ++j) {
        const int q = (*CuestionarioESO)[k][j];
        if (!preguntaValida(q)) continue;
        s += puntos[q];
        m += PuntosMaximos(PreguntasItinerario[q].Clase);
      }
      grupoFlojo = s * 10 / m < 6;
    }
    QString A, B, C, D, E, S = blancos(3) + txt[125];
    if (r.nota > 6) {
      A = txt[142], B = txt[143], E = txt[201];
    } else if (r.nota >= 5) {
      A = txt[144], B = grupoFlojo ? txt[145] : QString(), E = txt[201];
    } else if (r.nota >= 4.4 && SegundaOportunidad) {
      A = txt[146], B = txt[147], C = txt[148], D = txt[149], S.clear();
      SegundaOportunidad = 0;
    } else {
      A = txt[150], B = txt[151], E = txt[202];
    }
    PrimeraParteSuperada = r.nota >= 5 ? 1 : 0;
    // Thirteen fixed lines. The empty entries are spacing, and A..E left empty keep their places,
    // so r.lineas is always 13.
    const QString lineas[] = {blancos(7) + rotulo(21), {}, txt[124], A, B, C, D, {}, {}, {}, {}, S, E};
    int n = 0;
    for (const QString& l : lineas) R[++n] = l;
    r.lineas = n;
    return r;
  }

  // Complete test: every group by all questions and by the questions after the first part.
  NotasGrupos todas, tardias;
  for (int k = 1; k <= grupos; ++k) {
    double a = 0, A = 0.05, l = 0, L = 0.05;
    for (int j = 1; j <= cuenta(k); ++j) {
      const int q = (*CuestionarioESO)[k][j];
      if (!preguntaValida(q)) continue;
      const double m = PuntosMaximos(PreguntasItinerario[q].Clase);
      a += puntos[q];
      A += m;
      if (q > PreguntasPrimeraParte) {
        l += puntos[q];
        L += m;
      }
    }
    todas[k] = a * 10 / A;
    tardias[k] = l * 10 / L;
  }
  // Copied before sorting, because OrdenarPorNota reorders todas and the advice below needs marks
  // indexed by group.
  const NotasGrupos notasGrupo = todas;
  tipoarray& lista = *LineasLista;
  tipoarray& trabajo = *LineasTrabajo;
  for (int k = 1; k <= ordenados; ++k) {
    // The name is cut to AnchoLinea-15 characters, and the four-character mark follows it.
    const QString nombre = CopyPas((*NombresItinerarios)[k].str(), 1, AnchoLinea - 15);
    lista[k] = nombre + TextoNota(todas[k]);
    trabajo[k] = nombre + TextoNota(tardias[k]);
  }
  bool ordenHecho = false;
  OrdenarPorNota(lista, todas, ordenados, ordenHecho);
  OrdenarPorNota(trabajo, tardias, ordenados, ordenHecho);
  int segundo = 0;
  // segundo is the group whose name starts like the top of the late-questions ranking; the last
  // match wins, and it stays 0 when none matches.
  for (int k = 1; k <= ordenados; ++k)
    if (CopyPas((*NombresItinerarios)[k].str(), 1, 20) == CopyPas(trabajo[1].str(), 1, 20)) segundo = k;

  int n = 0;
  auto linea = [&](const QString& t) {
    // Lines beyond kMaxLineas are dropped silently.
    if (n < kMaxLineas) R[++n] = t;
  };
  // A route goes on under itself rather than lose its end.
  auto ruta = [&](const QString& t) {
    const QStringList partes = PartirRuta(t);
    for (const QString& p : partes) linea(p);
    return int(partes.size());
  };
  Destacadas = {};
  linea(blancos(7) + rotulo(21));
  linea({});
  linea(txt[124]);
  linea(r.nota < 5 ? txt[146] : txt[142]);
  linea(r.nota < 5 ? txt[147] : txt[143]);
  linea(txt[152] + QLatin1Char(' ') + TextoNotaGeneral(r.nota));
  linea(kSubrayado);
  linea({});
  linea(txt[153]);
  // The route's first line will be result line n+1, and Destacadas counts one more. With
  // single-line routes this gives 11, then grupos 15 and consejos 30, the struct's defaults.
  Destacadas.ruta = n + 2;
  Destacadas.lineasRuta = ruta(blancos(6) + RutaEstudios(1, OrdenGrupos[1]));
  ruta(blancos(6) + RutaEstudios(2, segundo));
  linea(kSubrayado);
  linea({});

  linea(blancos(8) + texto(30));
  Destacadas.grupos = n + 1;
  linea(QuitarBlancosFinales(texto(33)) + blancos(9) + QuitarBlancosFinales(texto(32)));
  linea(blancos(2) + txt[240]);
  // For positive counts this is ordenados-7, so with 13 ranked groups the top 6 are listed.
  for (int k = 1; k <= qMin(ordenados - 7, ordenados); ++k) linea(lista[k].str());
  linea({});
  linea(blancos(2) + txt[394]);
  linea(trabajo[1].str());
  linea(trabajo[2].str());
  linea(kSubrayado);
  linea({});
  linea(texto(34));
  Destacadas.consejos = n + 1;
  linea({});

  // Advice for the groups of the first part marked below 6.
  static const QList<int> consejos[] = {{35, 36}, {37, 38, 39}, {40, 41}, {42, 43}, {44, 45}, {46, 47}};
  bool alguno = false;
  // The advice lists pair with the first six groups after the ranked ones, by their unsorted
  // marks.
  for (int k = ordenados + 1; k <= grupos - 1 && k - ordenados <= 6; ++k)
    if (notasGrupo[k] < 6) {
      for (int t : consejos[k - ordenados - 1]) linea(texto(t));
      alguno = true;
    }
  if (!alguno) {
    linea(texto(48));
    linea(texto(49));
  }
  linea({});
  linea(texto(50));
  linea({});
  linea(texto(51));
  linea(texto(52));
  // Only the complete test sets this; the short-test path leaves it unchanged.
  LineaActualImpresion = n;
  r.lineas = n;
  return r;
}

void ReiniciarPuntuacion() {
  // Besides the shared tables and flags, this also clears the first route and best group kept for
  // RutaEstudios.
  PreguntasItinerario.vaciar();
  PreguntasEnCurso = 0;
  PreguntasPrimeraParte = kPrimeraParteESO;
  NumGrupos = 20;
  NumGruposOrdenados = 13;
  CuestionarioCorto = PrimeraParteSuperada = ResultadosVisibles = 0;
  SegundaOportunidad = 1;
  OrdenGrupos.vaciar();
  GrupoRuta1 = GrupoRuta2 = 0;
  Destacadas = {};
  CuestionarioIniciado = CuestionarioEnCurso = CuestionarioCerrado = 0;
  primeraRuta.clear();
  mejorGrupo = 0;
}
