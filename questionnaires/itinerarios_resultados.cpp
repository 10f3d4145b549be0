// Results of the itineraries questionnaire without the window: a group's titles and
// degrees, the printout lines and the results file.

#include "data/enlace_impresion.h"
#include "data/fichero_texto.h"
#include "questionnaires/itinerarios_puntuacion.h"

using platform::CopyPas;

int LineasDeGrupo(int grupo) {
  tipoarray& L = *LineasTitulosGrupo;
  int n = 0;
  auto linea = [&](const QString& t) {
    if (n < kMaxLineas) L[++n] = t;
  };
  linea(QStringLiteral("   ") + (*NombresItinerarios)[qBound(0, grupo, kMaxLineas)].str());
  if (grupo != 11 && grupo != 12) {
    linea({});
    linea(QStringLiteral("- ") + txt[80]);
    // A title is listed once for each of its four group columns that names the group.
    for (int v = 1; v <= qMin(NumTitulosFP, kMaxTitulosNivel); ++v)
      for (int c = 1; c <= 4; ++c)
        if (grupo != 0 && DatosFPS[v][c] == grupo) linea(CopyPas((*TitulosFP)[v].str(), 1, AnchoLinea));
  }
  if (grupo != 13) {
    linea({});
    linea(QStringLiteral("- ") + txt[84] + QLatin1Char(' ') + txt[46]);
    for (int v = 1; v <= qMin(NumCarreras, kMaxCarreras); ++v) {
      const auto& d = DatosGrados[v];
      if (grupo != 0 && (d[TRegistroGrado::Itinerario1] == grupo || d[TRegistroGrado::Itinerario2] == grupo))
        linea((*NombresCarreras)[v].str());
    }
    if (grupo == 11) {
      linea(txt[386]);
      linea({});
      linea(txt[387]);
      linea(txt[388]);
      linea(txt[389]);
    }
  }
  NumLineasTitulos = n;
  return n;
}

int CopiarResultadosImpresion() {
  if (!CuestionarioIniciado) return 0;
  tipoarrayI& B = *BufferImpresion;
  const int resultados = qBound(0, LineaActualImpresion, kMaxLineas);
  B[0] = NombreAlumno;
  B[1] = QString();
  for (int k = 1; k <= resultados; ++k) B[1 + k] = (*LineasResultado)[k].str();
  // The bold lines of the last scoring (another printout may have used the list since).
  NumLineasNegrita = 0;
  MarcarNegrita(Destacadas.titulo);
  MarcarNegrita(Destacadas.ruta);
  MarcarNegrita(Destacadas.grupos);
  MarcarNegrita(Destacadas.consejos);
  for (int k = 1; k < Destacadas.lineasRuta; ++k) MarcarNegrita(Destacadas.ruta + k);
  return 1 + resultados;
}

QString NombreFicheroPlano(const QString& nombre) {
  static const QString prohibidos = QStringLiteral("/\\:*?\"<>|");
  QString r;
  for (QChar c : nombre) r += (c.unicode() < 32 || c.unicode() == 127 || prohibidos.contains(c)) ? QLatin1Char('_') : c;
  r = platform::TrimPas(r);
  bool soloPuntos = !r.isEmpty();
  for (QChar c : r) soloPuntos = soloPuntos && c == QLatin1Char('.');
  return soloPuntos ? QStringLiteral("_") : r;
}

bool EscribirResultados(const QString& ruta, int n, QString& error) {
  // The file holds the lines without the blanks that pad them to the printed columns.
  QStringList lineas;
  for (int k = 0; k <= qBound(0, n, kMaxLineasImpresion); ++k) lineas << QuitarBlancosFinales((*BufferImpresion)[k].str());
  return EscribirLineasTexto(ruta, lineas, error);
}
