#pragma once
// The one seam between the program and what blocks, leaves the process or needs
// hardware: message boxes, questions, sleeping, the desktop's browser and viewer.
// The programs install ServiciosReales; tests install their fake (tests/support).

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace platform {

class FormBase;

// Modal results. The numbers are fixed: callers compare with them and tests script them
// (6 is yes).
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

class Services {
 public:
  virtual ~Services() = default;
  // Information box with an OK button (ShowMessage).
  virtual void mensaje(const QString& texto) = 0;
  // Yes/no question; true for yes.
  virtual bool preguntaSiNo(const QString& texto, const QString& titulo) = 0;
  // Blocks the only thread for ms milliseconds (the splash pauses).
  virtual void dormir(int ms) = 0;
  // Web page in the desktop's browser; false when it could not be handed over.
  virtual bool abrirUrl(const QString& url) = 0;
  // Local document in the desktop's viewer; false when it will not open.
  virtual bool abrirDocumento(const QString& ruta) = 0;
  // A folder in the desktop's file browser; false when it will not open.
  virtual bool abrirCarpeta(const QString& ruta) {
    (void)ruta;
    return false;
  }
  // The folder picker: the chosen folder, or an empty text when cancelled.
  virtual QString elegirCarpeta(const QString& titulo, const QString& inicio) {
    (void)titulo;
    (void)inicio;
    return QString();
  }

  // Printing. Whether the system has a printer at all; the print dialog over the
  // program's printer (true when the user confirms); the save dialog that names a PDF
  // copy of a printout, opened on `carpeta` proposing `nombrePropuesto` (the chosen path,
  // nothing when cancelled).
  virtual bool hayImpresora() { return false; }
  virtual bool configurarImpresion(QPrinter& impresora) {
    (void)impresora;
    return false;
  }
  virtual std::optional<QString> guardarPdf(const QString& carpeta, const QString& nombrePropuesto) {
    (void)carpeta;
    (void)nombrePropuesto;
    return std::nullopt;
  }
  // The save dialog of a text file: opens on `carpeta` proposing `nombre`, adds
  // `extension` to a name typed without one, and asks before replacing an existing file.
  // The chosen path; nothing when cancelled.
  virtual std::optional<QString> guardarFichero(const QString& carpeta, const QString& nombre,
                                                const QString& extension) {
    (void)carpeta;
    (void)nombre;
    (void)extension;
    return std::nullopt;
  }

  // The shared dialog shown modally: the modal result to take without running its modal
  // loop, or -1 to run the loop. The real services always run it.
  virtual int respuestaModal(FormBase* f) {
    (void)f;
    return -1;
  }
  // For an answer given through respuestaModal: the text typed into the dialog's entry
  // field, when the field is shown. False leaves the field as it is.
  virtual bool textoModal(FormBase* f, QString& texto) {
    (void)f;
    (void)texto;
    return false;
  }
};

Services& servicios();
// Installs s (not owned); nullptr goes back to the real services.
void instalarServicios(Services* s);

// The program's questions, messages, print and file dialogs and the forms shown modally
// are owned by the program's window while it is on the screen (kept in front of it by a
// window manager), and raised and activated whenever they show, so they are in front and
// take the input with or without one.
QWidget* DuenoDeDialogos();
void AlFrenteAlMostrarse(QWidget* dialogo);
// A question is being asked: a modal window is up.
bool PreguntaEnCurso();

class ServiciosReales : public Services {
 public:
  void mensaje(const QString& texto) override;
  bool preguntaSiNo(const QString& texto, const QString& titulo) override;
  void dormir(int ms) override;
  bool abrirUrl(const QString& url) override;
  bool abrirDocumento(const QString& ruta) override;
  bool abrirCarpeta(const QString& ruta) override;
  QString elegirCarpeta(const QString& titulo, const QString& inicio) override;
  bool hayImpresora() override;
  bool configurarImpresion(QPrinter& impresora) override;
  std::optional<QString> guardarPdf(const QString& carpeta, const QString& nombrePropuesto) override;
  std::optional<QString> guardarFichero(const QString& carpeta, const QString& nombre,
                                        const QString& extension) override;
};

// Passes every request on to other services; a subclass changes what it needs.
class ServiciosEnvueltos : public Services {
 public:
  explicit ServiciosEnvueltos(Services& base) : base_(base) {}
  void mensaje(const QString& texto) override { base_.mensaje(texto); }
  bool preguntaSiNo(const QString& texto, const QString& titulo) override { return base_.preguntaSiNo(texto, titulo); }
  void dormir(int ms) override { base_.dormir(ms); }
  bool abrirUrl(const QString& url) override { return base_.abrirUrl(url); }
  bool abrirDocumento(const QString& ruta) override { return base_.abrirDocumento(ruta); }
  bool abrirCarpeta(const QString& ruta) override { return base_.abrirCarpeta(ruta); }
  QString elegirCarpeta(const QString& titulo, const QString& inicio) override {
    return base_.elegirCarpeta(titulo, inicio);
  }
  bool hayImpresora() override { return base_.hayImpresora(); }
  bool configurarImpresion(QPrinter& impresora) override { return base_.configurarImpresion(impresora); }
  std::optional<QString> guardarPdf(const QString& carpeta, const QString& nombrePropuesto) override {
    return base_.guardarPdf(carpeta, nombrePropuesto);
  }
  int respuestaModal(FormBase* f) override { return base_.respuestaModal(f); }
  bool textoModal(FormBase* f, QString& texto) override { return base_.textoModal(f, texto); }

 protected:
  Services& base() { return base_; }

 private:
  Services& base_;
};

}  // namespace platform
