/*
 * Implements the real services and the machinery that keeps their dialogs in front. servicios()
 * returns the installed Services when one is set, else a function-static ServiciosReales built on
 * first use. Each real dialog is parented to DuenoDeDialogos() and passed to AlFrenteAlMostrarse
 * before exec(). That call installs one AlFrente filter per dialog, which on each Show makes the
 * dialog transient for the program's window and installs a VigiaDelDueno on that window's handle
 * once. It then raises the dialog both at once and again on the next event-loop turn.
 * VigiaDelDueno reacts to exposures of the window by queuing a single raise of the active modal
 * widget.
 */
#include "platform/services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <QWindow>

#include "platform/app.h"

namespace platform {

namespace {
ServiciosReales& reales() {
  static ServiciosReales r;
  return r;
}
Services* instalados = nullptr;

// CR LF is replaced before lone CR, so "a\r\nb" becomes "a\nb" with one break, not two.
QString paraMostrar(QString s) {
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}
}  // namespace

Services& servicios() { return instalados ? *instalados : reales(); }
void instalarServicios(Services* s) { instalados = s; }

namespace {

void Delante(QWidget* w) {
  w->raise();
  w->activateWindow();
}

// Watches the program's window while a question is asked over it. A window manager may
// raise the window over the question (a plain one raises whatever it is asked to, a task
// bar raises the window it names); the part of the window that comes into view is then
// exposed, and the question is put in front again.
class VigiaDelDueno : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    // pendiente_ folds the exposures that arrive before the queued call runs into a single raise.
    if (e->type() != QEvent::Expose || pendiente_) return false;
    QWidget* pregunta = QApplication::activeModalWidget();
    // No raise is needed when there is no modal widget, when it is hidden, or when the program's
    // window is itself the modal one.
    if (!pregunta || !pregunta->isVisible() || pregunta == DuenoDeDialogos()) return false;
    pendiente_ = true;
    // The QPointer becomes null if the question is destroyed before the queued call runs, so a
    // deleted widget is never raised.
    QPointer<QWidget> guarda(pregunta);
    QMetaObject::invokeMethod(
        this, [this, guarda] {
          pendiente_ = false;
          if (guarda && guarda->isVisible()) Delante(guarda);
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  bool pendiente_ = false;  // one raise for the exposures of one turn of the event loop
};

// Watches a dialog's showings: owned by the program's window, raised and activated. The
// raise is done again once the dialog is mapped, after whatever else that turn of the
// event loop raised.
class AlFrente : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (!w->isWindow()) return false;
    QWidget* dueno = DuenoDeDialogos();
    // Only parentless top-level dialogs are made transient, and only once both native windows
    // exist.
    if (dueno && dueno != w && !w->parentWidget() && w->windowHandle() && dueno->windowHandle())
      w->windowHandle()->setTransientParent(dueno->windowHandle());
    // The property on the window handle makes repeated showings add just one VigiaDelDueno, which
    // is parented to the handle and goes with it.
    if (dueno && dueno->windowHandle() && !dueno->windowHandle()->property(kVigiado).toBool()) {
      dueno->windowHandle()->setProperty(kVigiado, true);
      dueno->windowHandle()->installEventFilter(new VigiaDelDueno(dueno->windowHandle()));
    }
    Delante(w);
    QPointer<QWidget> guarda(w);
    // The queued second raise runs after the events already posted this turn, once the dialog is
    // mapped.
    QMetaObject::invokeMethod(
        this, [guarda] {
          if (guarda && guarda->isVisible()) Delante(guarda);
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  static constexpr const char* kVigiado = "vigiaDelDueno";
};

}  // namespace

QWidget* DuenoDeDialogos() {
  // This is null while the main window is missing or hidden, so dialogs shown then have no owner.
  QWidget* v = App::instancia().ventana();
  return v && v->isVisible() ? v : nullptr;
}

void AlFrenteAlMostrarse(QWidget* dialogo) {
  static const char* const kVigilado = "alFrenteAlMostrarse";
  // A null dialog does nothing, and the property makes repeated calls on one dialog install a
  // single AlFrente.
  if (!dialogo || dialogo->property(kVigilado).toBool()) return;
  dialogo->setProperty(kVigilado, true);
  dialogo->installEventFilter(new AlFrente(dialogo));
}

bool PreguntaEnCurso() { return QApplication::activeModalWidget() != nullptr; }

void ServiciosReales::mensaje(const QString& texto) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Sendara"), paraMostrar(texto), QMessageBox::Ok,
                  DuenoDeDialogos());
  // Plain text keeps markup-like characters in texto shown as typed.
  box.setTextFormat(Qt::PlainText);
  AlFrenteAlMostrarse(&box);
  box.exec();
}

bool ServiciosReales::preguntaSiNo(const QString& texto, const QString& titulo) {
  QMessageBox box(QMessageBox::Question, titulo, paraMostrar(texto), QMessageBox::Yes | QMessageBox::No,
                  DuenoDeDialogos());
  box.setTextFormat(Qt::PlainText);
  AlFrenteAlMostrarse(&box);
  // Any result but Yes, No included, gives false.
  return box.exec() == QMessageBox::Yes;
}

void ServiciosReales::dormir(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

bool ServiciosReales::abrirUrl(const QString& url) {
  const QUrl u = QUrl::fromUserInput(url);
  // fromUserInput gives a bare host name an http scheme; any other scheme, file included, is
  // refused without calling the desktop.
  if (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https")) return false;
  return QDesktopServices::openUrl(u);
}

bool ServiciosReales::abrirDocumento(const QString& ruta) {
  // Only an existing regular file is handed on; a missing path or a folder returns false.
  if (!QFileInfo(ruta).isFile()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

bool ServiciosReales::abrirCarpeta(const QString& ruta) {
  if (!QFileInfo(ruta).isDir()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

QString ServiciosReales::elegirCarpeta(const QString& titulo, const QString& inicio) {
  QFileDialog dialogo(DuenoDeDialogos(), titulo, inicio);
  dialogo.setFileMode(QFileDialog::Directory);
  dialogo.setOption(QFileDialog::ShowDirsOnly);
  AlFrenteAlMostrarse(&dialogo);
  // A cancel or an empty selection gives the empty text that callers take as cancelled.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return QString();
  return dialogo.selectedFiles().first();
}

bool ServiciosReales::hayImpresora() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

bool ServiciosReales::configurarImpresion(QPrinter& impresora) {
  QPrintDialog dialogo(&impresora, DuenoDeDialogos());
  AlFrenteAlMostrarse(&dialogo);
  return dialogo.exec() == QDialog::Accepted;
}

std::optional<QString> ServiciosReales::guardarPdf(const QString& carpeta, const QString& nombrePropuesto) {
  QFileDialog dialogo(DuenoDeDialogos(), QStringLiteral("Guardar como PDF"));
  // The filter acts only on Show, so installing it before the dialog is configured is enough.
  AlFrenteAlMostrarse(&dialogo);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setNameFilter(QStringLiteral("PDF (*.pdf)"));
  dialogo.setDefaultSuffix(QStringLiteral("pdf"));
  dialogo.setDirectory(carpeta);
  dialogo.selectFile(nombrePropuesto);
  // A name typed without a suffix gets .pdf from setDefaultSuffix; a cancel gives nullopt.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
  return dialogo.selectedFiles().first();
}

std::optional<QString> ServiciosReales::guardarFichero(const QString& carpeta, const QString& nombre,
                                                       const QString& extension) {
  QFileDialog dialogo(DuenoDeDialogos());
  AlFrenteAlMostrarse(&dialogo);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setDefaultSuffix(extension);
  dialogo.setDirectory(carpeta);
  dialogo.selectFile(nombre);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
  return dialogo.selectedFiles().first();
}

}  // namespace platform
