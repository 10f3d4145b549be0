#pragma once
// Where a printout goes: a document of pages with a canvas, the printable page's size in
// device pixels and the device's resolution. Coordinates start at the top-left corner of
// the printable area.
//
//  - PrinterTarget: a QPrinter (the system printer, or one set up for PDF output);
//  - PdfTarget: a PDF file of its own (A4, high resolution);
//  - RecordingTarget: a fixed fake page that keeps every call with its coordinates.

#include <QList>
#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>

#include "platform/canvas.h"
#include "platform/escritura.h"

class QPrinter;

namespace platform {

class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  // Starts a document with the given title; the orientation is set before anything is
  // drawn. False when the document could not be started (nothing will be printed).
  virtual bool begin(const QString& titulo, bool apaisado) = 0;
  virtual void newPage() = 0;
  // Ends the document; false when it could not be completed.
  virtual bool end() = 0;
  virtual Canvas& canvas() = 0;
  // Printable page in device pixels, and pixels per inch.
  virtual QSize pagePx() const = 0;
  virtual QSizeF dpi() const = 0;
  // When the last begin() or end() failed on the document's file (a PDF that could not
  // be written), the file and why; the old file of that name is then kept as it was.
  virtual FalloEscritura falloFichero() const { return {}; }
};

// The program's printer (the one the print dialog configures), created on first use with
// high resolution.
QPrinter& impresora();

class PrinterTarget : public PrintTarget {
 public:
  explicit PrinterTarget(QPrinter& impresora);
  ~PrinterTarget() override;
  bool begin(const QString& titulo, bool apaisado) override;
  void newPage() override;
  bool end() override;
  Canvas& canvas() override { return canvas_; }
  QSize pagePx() const override;
  QSizeF dpi() const override;
  FalloEscritura falloFichero() const override { return fallo_; }

 private:
  // A PDF document is drawn into a temporary file beside the one asked for, and put in
  // its place only when it is whole.
  void olvidarTemporal();
  QPrinter& impresora_;
  QPainter pintor_;
  PainterCanvas canvas_;
  QString destinoPdf_;  // the file asked for, while a PDF document is open
  QString temporal_;
  FalloEscritura fallo_;
};

class PdfTarget : public PrintTarget {
 public:
  explicit PdfTarget(const QString& ruta);
  ~PdfTarget() override;
  bool begin(const QString& titulo, bool apaisado) override { return destino_->begin(titulo, apaisado); }
  void newPage() override { destino_->newPage(); }
  bool end() override { return destino_->end(); }
  Canvas& canvas() override { return destino_->canvas(); }
  QSize pagePx() const override { return destino_->pagePx(); }
  QSizeF dpi() const override { return destino_->dpi(); }
  FalloEscritura falloFichero() const override { return destino_->falloFichero(); }

 private:
  std::unique_ptr<QPrinter> impresora_;
  std::unique_ptr<PrinterTarget> destino_;
};

// A canvas that draws nothing and measures texts at a given resolution.
class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(double dpi = 96.0);
  void setDpi(double dpi);
  QList<Operacion> operaciones;

 protected:
  QPainter* comenzar() override { return nullptr; }
  const QPaintDevice* dispositivoMetricas() const override { return &metricas_; }
  void registrar(const Operacion& o) override { operaciones.append(o); }

 private:
  QImage metricas_;
};

class RecordingTarget : public PrintTarget {
 public:
  // One call on the target or its canvas, with the page it fell on (1-based; 0 before
  // the document began).
  struct Llamada {
    enum Tipo { Begin, NewPage, End, Dibujo };
    Tipo tipo = Dibujo;
    int pagina = 0;
    QString titulo;        // Begin
    bool apaisado = false;  // Begin
    Operacion op;           // Dibujo
  };

  // The page when upright; landscape documents get it turned.
  explicit RecordingTarget(QSize paginaVertical = QSize(4800, 6600), double dpi = 600.0);
  ~RecordingTarget() override;

  bool begin(const QString& titulo, bool apaisado) override;
  void newPage() override;
  bool end() override;
  Canvas& canvas() override { return canvas_; }
  QSize pagePx() const override;
  QSizeF dpi() const override { return QSizeF(dpi_, dpi_); }

  // begin() answers this (a printer that refuses the document).
  bool aceptarInicio = true;

  QList<Llamada> llamadas() const;
  // The canvas calls of one type, optionally only those of one page.
  QList<Operacion> operaciones(Operacion::Tipo tipo, int pagina = 0) const;
  // Texts written with textOut, in order (one page, or all with 0).
  QStringList textos(int pagina = 0) const;
  int paginas() const { return pagina_; }
  int documentos() const { return documentos_; }
  bool apaisado() const { return apaisado_; }
  QString titulo() const { return titulo_; }
  void limpiar();

 private:
  void volcar() const;  // moves the canvas's calls into the log with their page
  QSize vertical_;
  double dpi_;
  mutable RecordingCanvas canvas_;
  mutable QList<Llamada> llamadas_;
  int pagina_ = 0;
  int documentos_ = 0;
  bool apaisado_ = false;
  bool abierto_ = false;
  QString titulo_;
};

}  // namespace platform
