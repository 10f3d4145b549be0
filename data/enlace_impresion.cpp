// The print routines, their page headers and the print dialog.

#include "data/enlace_impresion.h"

#include <QPageSize>
#include <QPrinter>
#include <QVector>
#include <algorithm>

#include "data/HardCopy.h"
#include "data/fichero_texto.h"
#include "data/programa.h"
#include "platform/canvas.h"
#include "platform/fuentes.h"
#include "platform/printtarget.h"
#include "platform/services.h"

int LineasImpresion = 0;
int LineaActualImpresion = 0;
Byte ModoImpresion = 0;
Tabla<int, 1, kMaxLineasNegrita> LineasNegrita;
int NumLineasNegrita = 0;

namespace {

const QString kTituloDocumento = QStringLiteral("el Sendara");

platform::PrintTarget* destinoInstalado = nullptr;
bool impresoraEnPdf = false;  // the print dialog turned the printer into a PDF file

platform::PrintTarget& destinoImpresora() {
  static platform::PrinterTarget t(platform::impresora());
  return t;
}

// Why the printout did not come out: the document's file that could not be written, or
// no printer.
void avisarNoImpreso(const platform::PrintTarget& t) {
  const platform::FalloEscritura fallo = t.falloFichero();
  platform::servicios().mensaje(fallo.ok() ? txt[736] + QStringLiteral(" ") + txt[737]
                                           : MensajeFalloEscritura(fallo));
}

// Starts a printout on the print target with the printouts' font; nullptr (the bold
// marks cleared and the failure reported) when the document cannot start.
platform::PrintTarget* empezarDocumento(bool apaisado, bool monospaced) {
  platform::PrintTarget& t = DestinoImpresion();
  if (!t.begin(kTituloDocumento, apaisado)) {
    NumLineasNegrita = 0;
    avisarNoImpreso(t);
    return nullptr;
  }
  t.canvas().setFontName(monospaced ? platform::CaraMonoespaciada : platform::CaraSans);
  return &t;
}

// Ends the printout; the bold marks are cleared whatever happens, a failure reported.
bool terminarDocumento(platform::PrintTarget& t) {
  const bool fin = t.end();
  NumLineasNegrita = 0;
  if (!fin) avisarNoImpreso(t);
  return fin;
}

bool enNegrita(int linea) {
  const int marcas = std::clamp(NumLineasNegrita, 0, kMaxLineasNegrita);
  for (int k = 1; k <= marcas; ++k)
    if (LineasNegrita[k] == linea) return true;
  return false;
}

void estilo(platform::Canvas& c, bool negrita) {
  QFont& f = c.font();
  f.setBold(negrita);
  f.setItalic(false);
  f.setUnderline(false);
  f.setStrikeOut(false);
}

// Empties the buffer's lines after the document.
void vaciarDesde(tipoarrayI& buffer, int n) {
  for (int i = n + 1; i <= kMaxLineasImpresion; ++i) buffer[i].vaciar();
}

const QImage& imagenCabecera() {
  static const QImage vacia;
  return ImagenChica.reservado() ? *ImagenChica : vacia;
}

QString caption175() { return txt[175]; }

// The document title in the header band, from L + 0.5 inches up to the course's left
// edge (less a gap), in the band's lower part: at `puntos` on one line whenever it fits
// there; else on one line at a smaller size, down to kPuntosUnaLinea; else on two lines
// broken at a blank, the largest size down to kPuntosMinimos at which both lines fit. A
// title that fits nowhere (a word wider than the room) takes two lines at the smallest
// size, broken between characters, its end cut with an ellipsis.
constexpr int kPuntosUnaLinea = 10;
constexpr int kPuntosMinimos = 6;
constexpr double kHuecoCurso = 0.1;  // inches between the title and the course

// How many leading characters of texto fit in `ancho` pixels at the canvas's font.
int caracteresQueCaben(const platform::Canvas& c, const QString& texto, int ancho) {
  int n = 0;
  while (n < texto.size() && c.textWidth(texto.left(n + 1)) <= ancho) ++n;
  return n;
}

// The title in two lines broken at the blank that makes the wider line narrowest; empty
// when no break gives two lines that fit.
QStringList enDosLineas(const platform::Canvas& c, const QString& texto, int ancho) {
  QStringList mejor;
  int anchoMejor = ancho + 1;
  for (int i = 0; i < texto.size(); ++i) {
    if (texto.at(i) != QLatin1Char(' ')) continue;
    const QString primera = platform::TrimRightPas(texto.left(i));
    const QString segunda = platform::TrimPas(texto.mid(i));
    if (primera.isEmpty() || segunda.isEmpty()) continue;
    const int a = std::max(c.textWidth(primera), c.textWidth(segunda));
    if (a < anchoMejor) {
      anchoMejor = a;
      mejor = {primera, segunda};
    }
  }
  return mejor;
}

void ImprimirTituloCabecera(platform::Canvas& c, const QString& titulo, double L, double T, double R, double h,
                            int puntos) {
  using namespace HardCopy;
  const int x = ToDevice(L + 0.5, 0).x;
  c.setFontSize(10);
  const int curso = ToDevice(R - 0.05, 0).x - c.textWidth(QString::fromLatin1(kCurso));
  const int ancho = std::max(curso - ToDevice(kHuecoCurso, 0).x - x, ToDevice(1.0, 0).x);

  // Blanks after the title take no room.
  const QString visible = platform::TrimRightPas(titulo);
  for (int p = puntos; p >= std::min(puntos, kPuntosUnaLinea); --p) {
    c.setFontSize(p);
    if (c.textWidth(visible) > ancho) continue;
    MoveToPoint(L + 0.5, T + 0.4);
    PrintText(titulo);
    return;
  }

  // Two lines between the centre's name (12 points at T + 0.1) and the band's foot.
  const QString entero = platform::TrimPas(titulo);
  c.setFontSize(12);
  const int arriba = ToDevice(0, T + 0.1).y + c.textHeight(NombreCentro);
  const int abajo = ToDevice(0, T + h - 0.03).y;
  auto imprimirDos = [&](const QString& primera, const QString& segunda) {
    const int alto = c.textHeight(entero);
    const int y = arriba + std::max(0, (abajo - arriba - 2 * alto) / 2);
    c.textOut(x, y, primera);
    c.textOut(x, y + alto, segunda);
  };
  for (int p = puntos; p >= kPuntosMinimos; --p) {
    c.setFontSize(p);
    if (2 * c.textHeight(entero) > abajo - arriba) continue;
    const QStringList lineas = enDosLineas(c, entero, ancho);
    if (lineas.isEmpty()) continue;
    imprimirDos(lineas.at(0), lineas.at(1));
    return;
  }
  c.setFontSize(kPuntosMinimos);
  const int corte = std::max(1, caracteresQueCaben(c, entero, ancho));
  QString resto = platform::TrimPas(entero.mid(corte));
  if (c.textWidth(resto) > ancho) {
    const QString elipsis = QStringLiteral("\u2026");
    resto = resto.left(caracteresQueCaben(c, resto, ancho - c.textWidth(elipsis))) + elipsis;
  }
  imprimirDos(entero.left(corte), resto);
}

// The header band of the one-column printout: frame, picture, caption, course, centre
// name and the document title.
void ImprimirCabecera(platform::Canvas& c, const QString& titulo, double L, double T, double R, double h) {
  using namespace HardCopy;
  estilo(c, true);
  DrawRectangle(L, T, R, T + h);
  // The picture starts inside the band, as the column header's does: one tenth of an inch
  // higher it would start on the printable page's very edge, where a printer cuts it.
  DrawPicture(imagenCabecera(), L + 0.3, T + 0.03, L + 0.14 + 0.35, T + 0.01 + 0.55);
  c.setBrushColor(Qt::white);
  c.setFontSize(10);
  MoveToPoint(R - 0.05, T + 0.1);
  PrintRight(caption175());
  MoveToPoint(R - 0.05, T + 0.4);
  PrintRight(QString::fromLatin1(kCurso));
  c.setFontSize(12);
  MoveToPoint((L + R) / 2, T + 0.1);
  PrintCentered(NombreCentro);
  ImprimirTituloCabecera(c, platform::TrimPas(titulo), L, T, R, h, 12);
}

// The header band of the column printout, with the page number in a circle at its right
// (empty on a single page).
void ImprimirCabeceraColumnas(platform::Canvas& c, const QString& titulo, int pagina, double L, double T,
                              double R, double h) {
  using namespace HardCopy;
  estilo(c, true);
  DrawRectangle(L, T, R, T + h);
  DrawPicture(imagenCabecera(), L + 0.1, T + 0.03, L + 0.1 + 0.35, T + 0.03 + 0.55);
  c.setBrushColor(Qt::white);
  c.setFontSize(10);
  MoveToPoint(R - 0.05, T + 0.1);
  PrintRight(caption175());
  MoveToPoint(R - 0.05, T + 0.4);
  PrintRight(QString::fromLatin1(kCurso));
  DrawEllipse(R + 0.2, T, R + 0.2 + h, T + h);
  c.setFontSize(16);
  MoveToPoint(R + 0.3 + 0.2, T + 0.2);
  PrintText(pagina == 0 ? QString() : QString::number(pagina));
  c.setFontSize(12);
  MoveToPoint((L + R) / 2, T + 0.1);
  PrintCentered(NombreCentro);
  ImprimirTituloCabecera(c, titulo, L, T, R, h, 11);
}

int techo(int a, int b) { return (a + b - 1) / b; }

}  // namespace

QStringList PartirLineaImpresion(const QString& texto) {
  constexpr int n = kCaracteresImpresion;
  QStringList lineas;
  QString resto = platform::TrimRightPas(texto);
  while (resto.size() > n) {
    // The break goes at the last blank that fits (the one just past the line too), else
    // after the line's last whole character.
    const qsizetype blanco = resto.at(n) == QLatin1Char(' ') ? n : resto.left(n).lastIndexOf(QLatin1Char(' '));
    const QString cabe = platform::CortarCaracteres(resto, n);
    const qsizetype corte = blanco > 0 ? blanco : qMax<qsizetype>(cabe.size(), 1);
    lineas << platform::TrimRightPas(resto.left(corte));
    resto = resto.mid(corte);
    while (resto.startsWith(QLatin1Char(' '))) resto.remove(0, 1);
  }
  lineas << resto;
  return lineas;
}

bool AnadirLineaImpresion(tipoarrayI& buffer, int& ultima, const QString& texto) {
  if (ultima < 0) ultima = 0;
  // A line that fits is kept as it is, its blanks too.
  const QStringList lineas = texto.size() <= kCaracteresImpresion ? QStringList{texto} : PartirLineaImpresion(texto);
  for (const QString& l : lineas) {
    if (ultima >= kMaxLineasImpresion) return false;
    buffer[++ultima] = l;
  }
  return true;
}

bool MarcarNegrita(int linea) {
  if (NumLineasNegrita < 0) NumLineasNegrita = 0;
  if (NumLineasNegrita >= kMaxLineasNegrita) return false;
  ++NumLineasNegrita;
  LineasNegrita[NumLineasNegrita] = linea;
  return true;
}

bool ImprimirTexto(tipoarrayI& buffer, int n, bool monospaced, int size, const QString& titulo) {
  n = std::clamp(n, 0, kMaxLineasImpresion);
  vaciarDesde(buffer, n);
  const int porPagina = size == 12 ? 50 : 70;

  platform::PrintTarget* destino = empezarDocumento(false, monospaced);
  if (!destino) return false;
  platform::PrintTarget& t = *destino;
  platform::Canvas& c = t.canvas();
  HardCopy::SetupPage(t, 50, porPagina + 8, 1.0);
  ImprimirCabecera(c, titulo.isEmpty() ? buffer[0].str() : titulo, 0.5, 0.1, 7.3, 0.7);

  // A page holds porPagina + 1 lines; the next page starts only when a line follows,
  // so a document that fills its last page exactly ends without a blank page.
  int k = 0;
  bool paginaPendiente = false;
  for (int i = 1; i <= n; ++i) {
    if (paginaPendiente) {
      t.newPage();
      paginaPendiente = false;
    }
    ++k;
    c.setFontSize(size);
    estilo(c, enNegrita(i));
    HardCopy::MoveToCell(5, k + 5);
    HardCopy::PrintText(buffer[i]);
    if (k > porPagina) {
      k = 0;
      paginaPendiente = true;
    }
  }
  return terminarDocumento(t);
}

namespace {

// One printed line of the column printout: a piece of a buffer line, bold as that line.
struct LineaColumna {
  QString texto;
  bool negrita = false;
};

// Lines 1..n of the buffer as they fit a column `ancho` device pixels wide at the canvas's
// font: a longer line goes on in lines of its own under it, broken at a blank where one
// falls in the column (else between characters) and indented by two blanks. A line in
// `siguen` is first joined to the one before it.
QVector<LineaColumna> partirEnColumna(tipoarrayI& buffer, int n, platform::Canvas& c, int ancho,
                                      const QSet<int>& siguen) {
  QVector<LineaColumna> r;
  r.reserve(n);
  const QString sangria = QStringLiteral("  ");
  for (int j = 1; j <= n; ++j) {
    const bool negrita = enNegrita(j);
    estilo(c, negrita);
    QString resto = platform::TrimRightPas(buffer[j]);
    while (j < n && siguen.contains(j + 1)) resto += QLatin1Char(' ') + platform::TrimPas(buffer[++j]);
    QString prefijo;
    while (c.textWidth(prefijo + resto) > ancho) {
      // The longest head that fits, at a blank when there is one past the indent.
      int cabe = 0;
      while (cabe < resto.size() && c.textWidth(prefijo + resto.left(cabe + 1)) <= ancho) ++cabe;
      if (cabe == 0) cabe = 1;  // a column narrower than one character still advances
      int corte = cabe;
      const int blanco = resto.left(cabe + 1).lastIndexOf(QLatin1Char(' '));
      if (blanco > 0) corte = blanco;
      r.push_back({prefijo + platform::TrimRightPas(resto.left(corte)), negrita});
      resto = resto.mid(corte).trimmed();
      prefijo = sangria;
      if (resto.isEmpty()) break;
    }
    if (!resto.isEmpty() || prefijo.isEmpty()) r.push_back({prefijo + resto, negrita});
  }
  return r;
}

}  // namespace

bool ImprimirColumnas(tipoarrayI& buffer, int n, bool monospaced, const QSet<int>& siguen,
                      const QString& titulo) {
  if (n < 75) return ImprimirTexto(buffer, n, true, 10, titulo);
  n = std::min(n, kMaxLineasImpresion);
  vaciarDesde(buffer, n);

  // Cells across the page, the cells of a column, the cells before the first one.
  const int columnas = monospaced ? 150 : 130;
  const int ancho = monospaced ? 50 : 40;
  const int inicio = monospaced ? 0 : 2;
  const int S = inicio, W = ancho;
  const int celda[3] = {S + 2, 2 * S + W, 3 * S + 2 * W};

  platform::PrintTarget* destino = empezarDocumento(true, monospaced);
  if (!destino) return false;
  platform::PrintTarget& t = *destino;
  platform::Canvas& c = t.canvas();

  // A line wider than the narrowest column, less one cell of gap, is wrapped inside it.
  HardCopy::SetupPage(t, columnas, 1, 1.0);
  const int anchoCeldas = std::min({celda[1] - celda[0], celda[2] - celda[1], columnas - celda[2]}) - 1;
  c.setFontSize(8);
  const QVector<LineaColumna> lineas =
      partirEnColumna(buffer, n, c, static_cast<int>(static_cast<double>(anchoCeldas) * HardCopy::PageWidth / columnas),
                      siguen);
  const int m = static_cast<int>(lineas.size());

  int filas, paginas;
  if (m <= 150) {
    filas = techo(m, 3);
    paginas = 1;
  } else if (monospaced) {
    filas = 50;
    paginas = techo(m, 150);
  } else {
    const int bloques = techo(m, 50);
    filas = techo(m, bloques);
    paginas = techo(bloques, 3);
  }

  HardCopy::SetupPage(t, columnas, filas + 8, 1.0);
  const QString cabecera = titulo.isEmpty() ? buffer[0].str() : titulo;
  int p = paginas == 1 ? 0 : 1;
  ImprimirCabeceraColumnas(c, cabecera, p, 0.5, 0.1, 10.2, 0.7);

  // One cell of a column: a line past the last prints as an empty line.
  auto linea = [&](int j, int columna, int fila) {
    const bool hay = j >= 1 && j <= m;
    estilo(c, hay && lineas.at(j - 1).negrita);
    HardCopy::MoveToCell(columna, fila);
    HardCopy::PrintText(hay ? lineas.at(j - 1).texto : QString());
  };
  const int Q = filas;
  int j = 1;
  for (;;) {
    for (int r = 1; r <= Q; ++r) {
      c.setFontSize(8);
      linea(j, celda[0], r + 5);
      linea(j + Q, celda[1], r + 5);
      linea(j + 2 * Q, celda[2], r + 5);
      ++j;
    }
    if (paginas == 1 || p >= paginas) break;
    j = p * Q * 3 + 1;
    ++p;
    t.newPage();
    ImprimirCabeceraColumnas(c, cabecera, p, 0.5, 0.1, 10.2, 0.7);
  }
  return terminarDocumento(t);
}

bool EjecutarDialogoImpresion() {
  platform::Services& s = platform::servicios();
  QPrinter& impresora = platform::impresora();
  if (s.hayImpresora()) {
    impresora.setOutputFileName(QString());
    impresora.setOutputFormat(QPrinter::NativeFormat);
    return s.configurarImpresion(impresora);
  }
  // Asked in the shared dialog, in the interface's language with its own yes and no.
  if (Programa().preguntaSiNo(txt[734] + QStringLiteral("\n") + txt[735]) != platform::mrYes) return false;
  // Offered where the text files are saved.
  const std::optional<QString> ruta = s.guardarPdf(CarpetaParaGuardar(), QStringLiteral("Sendara.pdf"));
  if (!ruta || ruta->isEmpty()) return false;
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(*ruta);
  impresora.setPageSize(QPageSize(QPageSize::A4));
  impresoraEnPdf = true;
  return true;
}

bool Imprimir(const Impreso& impreso, Dialogo dialogo) {
  const bool preguntar = dialogo == Dialogo::Siempre || !platform::servicios().hayImpresora();
  if (preguntar && !EjecutarDialogoImpresion()) return false;
  if (impreso.columnas)
    return ImprimirColumnas(impreso.buffer, impreso.lineas, impreso.monospaced, impreso.siguen, impreso.titulo);
  return ImprimirTexto(impreso.buffer, impreso.lineas, impreso.monospaced, impreso.puntos, impreso.titulo);
}

void FijarDestinoImpresion(platform::PrintTarget* destino) { destinoInstalado = destino; }

platform::PrintTarget& DestinoImpresion() { return destinoInstalado ? *destinoInstalado : destinoImpresora(); }

void ReiniciarImpresion() {
  LineasImpresion = 0;
  LineaActualImpresion = 0;
  ModoImpresion = 0;
  LineasNegrita.vaciar();
  NumLineasNegrita = 0;
  destinoInstalado = nullptr;
  HardCopy::Reiniciar();
  if (impresoraEnPdf) {
    platform::impresora().setOutputFileName(QString());
    impresoraEnPdf = false;
  }
}
