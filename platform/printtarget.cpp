/*
 * Implements the print targets. PrinterTarget drives a QPrinter through one QPainter and gives the
 * painter to its canvas only between a successful begin and end. For PDF output it points the
 * printer at a temporary file beside the requested one. At end it checks that file is complete
 * before ColocarFichero puts it in place, and gives the printer its requested file name back
 * either way. PdfTarget owns an A4 PDF printer and forwards to a PrinterTarget over it.
 * RecordingTarget logs begin, newPage and end, plus the drawing operations its canvas collected,
 * each tagged with the page current when flushed.
 */
#include "platform/printtarget.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <cerrno>

namespace platform {

QPrinter& impresora() {
  // Lives to the end of the process, like the system's printer object.
  static QPrinter* const p = new QPrinter(QPrinter::HighResolution);
  return *p;
}

// ---------------------------------------------------------------------------

PrinterTarget::PrinterTarget(QPrinter& impresora) : impresora_(impresora) {}

PrinterTarget::~PrinterTarget() {
  // The painter is ended first, then olvidarTemporal removes the unfinished temporary file and
  // restores the printer's output name.
  if (pintor_.isActive()) pintor_.end();
  olvidarTemporal();  // a document never ended leaves no file
}

namespace {

// A PDF file written to its end: not empty and closed by its end-of-file mark.
bool pdfEntero(const QString& ruta) {
  QFile f(ruta);
  // Only the last 16 bytes are searched for %%EOF; a file shorter than that counts as incomplete.
  if (!f.open(QIODevice::ReadOnly) || f.size() < 16) return false;
  f.seek(f.size() - 16);
  return f.read(16).contains("%%EOF");
}

}  // namespace

void PrinterTarget::olvidarTemporal() {
  // Without a temporary file only the names are cleared and the printer's output name is left
  // alone.
  if (!temporal_.isEmpty()) {
    QFile::remove(temporal_);
    impresora_.setOutputFileName(destinoPdf_);
  }
  temporal_.clear();
  destinoPdf_.clear();
}

bool PrinterTarget::begin(const QString& titulo, bool apaisado) {
  // A document still open is ended and its temporary file removed, so each begin starts afresh.
  if (pintor_.isActive()) pintor_.end();
  olvidarTemporal();
  fallo_ = {};
  canvas_.setPainter(nullptr);
  impresora_.setDocName(titulo);
  impresora_.setFullPage(false);  // origin at the printable area's top-left corner
  impresora_.setPageOrientation(apaisado ? QPageLayout::Landscape : QPageLayout::Portrait);
  // With no print queue the printer falls back to PDF output without a file: refuse it
  // here instead of drawing into nothing.
  if (impresora_.outputFormat() == QPrinter::PdfFormat) {
    if (impresora_.outputFileName().isEmpty()) return false;
  } else if (!impresora_.isValid()) {
    return false;
  }
  if (impresora_.outputFormat() == QPrinter::PdfFormat) {
    destinoPdf_ = impresora_.outputFileName();
    // The printer writes the document to this temporary name instead of the requested file.
    temporal_ = TemporalJunto(destinoPdf_, "nuevo") + QStringLiteral(".pdf");
    impresora_.setOutputFileName(temporal_);
  }
  // errno is cleared so a cause read after a failed begin belongs to this attempt; a file failure
  // is recorded only for PDF output.
  errno = 0;
  if (!pintor_.begin(&impresora_)) {
    if (!temporal_.isEmpty()) fallo_ = FalloEscritura{CausaDeError(errno, destinoPdf_), destinoPdf_};
    olvidarTemporal();
    return false;
  }
  // The canvas is reset before it gets the new painter.
  canvas_.restablecer();
  canvas_.setPainter(&pintor_);
  return true;
}

void PrinterTarget::newPage() {
  if (pintor_.isActive()) impresora_.newPage();
}

bool PrinterTarget::end() {
  // The canvas loses the painter first so nothing draws after the document ends.
  canvas_.setPainter(nullptr);
  if (!pintor_.isActive()) {
    olvidarTemporal();
    return false;
  }
  errno = 0;
  const bool terminado = pintor_.end();
  // errno is read right after end, before later calls can change it.
  const int numero = errno;
  if (temporal_.isEmpty()) return terminado;
  const QString temporal = temporal_, destino = destinoPdf_;
  // The printer gets its requested name back and the members are cleared before the check, so the
  // destructor finds nothing left to remove.
  impresora_.setOutputFileName(destino);
  temporal_.clear();
  destinoPdf_.clear();
  // An incomplete file is deleted and the existing file of the requested name is left as it was.
  if (!terminado || !pdfEntero(temporal)) {
    fallo_ = FalloEscritura{CausaDeCorte(numero, temporal, destino), destino};
    QFile::remove(temporal);
    return false;
  }
  fallo_ = ColocarFichero(temporal, destino);
  return fallo_.ok();
}

QSize PrinterTarget::pagePx() const { return QSize(impresora_.width(), impresora_.height()); }

QSizeF PrinterTarget::dpi() const { return QSizeF(impresora_.logicalDpiX(), impresora_.logicalDpiY()); }

// ---------------------------------------------------------------------------

PdfTarget::PdfTarget(const QString& ruta) : impresora_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  impresora_->setOutputFormat(QPrinter::PdfFormat);
  impresora_->setOutputFileName(ruta);
  impresora_->setPageSize(QPageSize(QPageSize::A4));
  destino_ = std::make_unique<PrinterTarget>(*impresora_);
}

PdfTarget::~PdfTarget() {
  destino_.reset();  // ends a document left open before its printer goes
}

// ---------------------------------------------------------------------------

RecordingCanvas::RecordingCanvas(double dpi) : metricas_(1, 1, QImage::Format_RGB32) { setDpi(dpi); }

void RecordingCanvas::setDpi(double dpi) {
  // Dots per inch to dots per metre: 96 / 0.0254 ≈ 3779.5, rounded to 3780; the 1x1 image serves
  // only as the metrics device.
  const int puntosPorMetro = qRound(dpi / 0.0254);
  metricas_.setDotsPerMeterX(puntosPorMetro);
  metricas_.setDotsPerMeterY(puntosPorMetro);
}

RecordingTarget::RecordingTarget(QSize paginaVertical, double dpi)
    : vertical_(paginaVertical), dpi_(dpi), canvas_(dpi) {}

RecordingTarget::~RecordingTarget() = default;

void RecordingTarget::volcar() const {
  // Each operation takes pagina_ at flush time, which is why every public call flushes first;
  // drawings before the first begin keep page 0.
  for (const Operacion& o : canvas_.operaciones) {
    Llamada l;
    l.tipo = Llamada::Dibujo;
    l.pagina = pagina_;
    l.op = o;
    llamadas_.append(l);
  }
  canvas_.operaciones.clear();
}

bool RecordingTarget::begin(const QString& titulo, bool apaisado) {
  volcar();
  // A refused begin still flushes but records no call and counts no document.
  if (!aceptarInicio) return false;
  ++documentos_;
  abierto_ = true;
  pagina_ = 1;
  apaisado_ = apaisado;
  titulo_ = titulo;
  canvas_.restablecer();
  Llamada l;
  l.tipo = Llamada::Begin;
  l.pagina = pagina_;
  l.titulo = titulo;
  l.apaisado = apaisado;
  llamadas_.append(l);
  return true;
}

void RecordingTarget::newPage() {
  volcar();
  // Outside an open document the page is not advanced and nothing is logged.
  if (!abierto_) return;
  ++pagina_;
  Llamada l;
  l.tipo = Llamada::NewPage;
  l.pagina = pagina_;
  llamadas_.append(l);
}

bool RecordingTarget::end() {
  volcar();
  if (!abierto_) return false;
  abierto_ = false;
  Llamada l;
  l.tipo = Llamada::End;
  l.pagina = pagina_;
  llamadas_.append(l);
  return true;
}

// Example: the default 4800x6600 upright page becomes 6600x4800 for landscape.
QSize RecordingTarget::pagePx() const { return apaisado_ ? vertical_.transposed() : vertical_; }

QList<RecordingTarget::Llamada> RecordingTarget::llamadas() const {
  volcar();
  return llamadas_;
}

QList<Operacion> RecordingTarget::operaciones(Operacion::Tipo tipo, int pagina) const {
  volcar();
  QList<Operacion> r;
  for (const Llamada& l : llamadas_)
    if (l.tipo == Llamada::Dibujo && l.op.tipo == tipo && (pagina == 0 || l.pagina == pagina)) r.append(l.op);
  return r;
}

QStringList RecordingTarget::textos(int pagina) const {
  QStringList r;
  for (const Operacion& o : operaciones(Operacion::TextOut, pagina)) r.append(o.texto);
  return r;
}

void RecordingTarget::limpiar() {
  // aceptarInicio is kept as it was.
  canvas_.operaciones.clear();
  llamadas_.clear();
  pagina_ = 0;
  documentos_ = 0;
  abierto_ = false;
  apaisado_ = false;
  titulo_.clear();
}

}  // namespace platform
