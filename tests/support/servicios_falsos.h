#pragma once
// The fake services of the tests: what the program asked for is recorded, answers come
// from a script, nothing blocks or leaves the process.

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/services.h"

namespace platform {

// Records what the program asked for and answers from a script.
class ServiciosFalsos : public Services {
 public:
  QStringList mensajes;
  QList<int> pausas;
  QStringList urls;
  QStringList documentos;
  QList<bool> respuestasSiNo;  // taken from the front; "no" when empty
  QStringList preguntas;
  bool resultadoAbrir = true;
  std::function<void(const QString&)> alMensaje;  // optional hook, e.g. to log the moment
  // Optional hook run by every modal showing, print and file dialog before it answers:
  // what the desktop does meanwhile (see DesactivarYActivar).
  std::function<void()> alDialogo;
  void dialogo() {
    if (alDialogo) alDialogo();
  }

  void mensaje(const QString& texto) override {
    mensajes.append(texto);
    if (alMensaje) alMensaje(texto);
  }
  bool preguntaSiNo(const QString& texto, const QString&) override {
    preguntas.append(texto);
    return respuestasSiNo.isEmpty() ? false : respuestasSiNo.takeFirst();
  }
  void dormir(int ms) override { pausas.append(ms); }
  bool abrirUrl(const QString& url) override {
    urls.append(url);
    return resultadoAbrir;
  }
  bool abrirDocumento(const QString& ruta) override {
    documentos.append(ruta);
    return resultadoAbrir;
  }
  QStringList carpetas;         // folders opened
  QStringList titulosCarpeta;   // titles of the folder pickers shown
  QString carpetaElegida;       // what the folder picker answers
  bool abrirCarpeta(const QString& ruta) override {
    carpetas.append(ruta);
    return resultadoAbrir;
  }
  QString elegirCarpeta(const QString& titulo, const QString&) override {
    titulosCarpeta.append(titulo);
    return carpetaElegida;
  }

  // Printing: a printer is installed and the print dialog is confirmed unless a test
  // says otherwise; the PDF save dialog answers rutaPdf.
  bool impresoraInstalada = true;
  bool confirmarImpresion = true;
  std::optional<QString> rutaPdf;
  int dialogosImpresion = 0;
  QStringList dialogosPdf, carpetasPdf;  // the proposed names and the folders
  bool hayImpresora() override { return impresoraInstalada; }
  bool configurarImpresion(QPrinter&) override {
    dialogo();
    ++dialogosImpresion;
    return confirmarImpresion;
  }
  std::optional<QString> guardarPdf(const QString& carpeta, const QString& nombrePropuesto) override {
    dialogo();
    dialogosPdf.append(nombrePropuesto);
    carpetasPdf.append(carpeta);
    return rutaPdf;
  }

  // Save dialogs of text files: the folder and name proposed; the answer is rutaGuardar.
  QStringList carpetasGuardar, nombresGuardar;
  std::optional<QString> rutaGuardar;
  std::optional<QString> guardarFichero(const QString& carpeta, const QString& nombre, const QString&) override {
    dialogo();
    carpetasGuardar.append(carpeta);
    nombresGuardar.append(nombre);
    return rutaGuardar;
  }

  // Modal showings of the shared dialog: answers taken from the front (no, 2, when
  // empty; -1 in the script runs the real modal loop), and the texts typed into its name
  // field, one for each answer given while the field is shown (left as it is when empty).
  // alModal, when set, answers instead of the script (it may fill the dialog's fields).
  QList<int> respuestasModales;
  QStringList textosModales;
  int modalesMostrados = 0;
  std::function<int(FormBase*)> alModal;

  int respuestaModal(FormBase* f) override {
    ++modalesMostrados;
    dialogo();
    if (alModal) return alModal(f);
    return respuestasModales.isEmpty() ? mrCancel : respuestasModales.takeFirst();
  }
  bool textoModal(FormBase*, QString& texto) override {
    if (textosModales.isEmpty()) return false;
    texto = textosModales.takeFirst();
    return true;
  }
};

// What a desktop does around a dialog over a window: the window loses the activation to
// the dialog and gets it back when the dialog closes.
inline void DesactivarYActivar(QWidget* w) {
  if (!w) return;
  QEvent fuera(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(w->window(), &fuera);
  QEvent dentro(QEvent::WindowActivate);
  QCoreApplication::sendEvent(w->window(), &dentro);
}

// Installs a fake for the life of a scope (tests).
class ConServicios {
 public:
  explicit ConServicios(Services& s) { instalarServicios(&s); }
  ~ConServicios() { instalarServicios(nullptr); }
  ConServicios(const ConServicios&) = delete;
  ConServicios& operator=(const ConServicios&) = delete;
};

}  // namespace platform
