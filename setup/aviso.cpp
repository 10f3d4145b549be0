/*
 * The install-folder dialog and the functions around it. AskInstallFolder fills the global
 * FormAviso with the proposed folder and shows it through MostrarModal. It then turns the edited
 * text into InstallFolder with CarpetaAbsoluta and creates that folder with EnsureFolder. The
 * Examinar button goes through PickInstallFolder, which opens the picker at whatever the edit box
 * holds. FormAviso must be built before any of these functions run, since they all dereference it.
 */
#include "setup/aviso.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/copiaverificada.h"
#include "platform/crear.h"
#include "platform/fuentes.h"
#include "platform/services.h"
#include "setup/Install.h"
#include "setup/aspecto.h"
#include "setup/instalacion.h"

TFormAviso* FormAviso = nullptr;

TFormAviso::TFormAviso() : FormBase(410, 186) {
  setObjectName(QStringLiteral("FormAviso"));
  // Dialog border with the system menu only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  crearComponentes();
  conectar();
}

void TFormAviso::crearComponentes() {
  using platform::crear;
  QWidget* c = cliente();
  LabelNombre = crear<QLabel>(c, "LabelNombre", 16, 8, 369, 34);
  LabelNombre->setWordWrap(true);
  LabelNombre->setTextFormat(Qt::PlainText);
  LabelNombre->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  EditFiche = crear<QLineEdit>(c, "EditFiche", 24, 72, 289, 23);
  ShadowExaminar = crear<QPushButton>(c, "ShadowExaminar", 320, 72, 73, 27);
  ShadowExaminar->setText(QStringLiteral("Examinar..."));
  ShadowSi = crear<QPushButton>(c, "ShadowSi", 72, 124, 89, 33);
  ShadowSi->setText(QStringLiteral("Si"));
  ShadowSi->setDefault(true);
  ShadowNo = crear<QPushButton>(c, "ShadowNo", 176, 124, 89, 33);
  ShadowNo->setText(QStringLiteral("No"));
  setDefaultButton(ShadowSi);
  setCancelButton(ShadowNo);
}

void TFormAviso::conectar() {
  // Each lambda passes its own button as Sender, in the form the handlers take.
  connect(ShadowSi, &QPushButton::clicked, this, [this] { ShadowSiClick(ShadowSi); });
  connect(ShadowNo, &QPushButton::clicked, this, [this] { ShadowNoClick(ShadowNo); });
  connect(ShadowExaminar, &QPushButton::clicked, this, [this] { ShadowExaminarClick(ShadowExaminar); });
}

void TFormAviso::FormCreate() {
  PintarFondo(cliente(), QColor(255, 184, 141));
  Fuente(LabelNombre, platform::CaraSerif, 15, true);
  ColorTexto(LabelNombre, Qt::black);
  for (QWidget* w : {static_cast<QWidget*>(ShadowExaminar), static_cast<QWidget*>(ShadowSi),
                     static_cast<QWidget*>(ShadowNo)})
    FuenteBoton(w);
  centrar();
}

// The folder is created by AskInstallFolder once the dialog has closed, so that a
// folder that cannot be made is reported before anything is copied.
void TFormAviso::ShadowSiClick(QObject*) { setModalResult(platform::mrOk); }

void TFormAviso::ShadowNoClick(QObject*) { setModalResult(platform::mrCancel); }

void TFormAviso::ShadowExaminarClick(QObject*) {
  const QString ruta = PickInstallFolder();
  // An empty result, as when the picker is cancelled, leaves the edit box as it was; a chosen path
  // is shown with native separators.
  if (!ruta.isEmpty()) EditFiche->setText(QDir::toNativeSeparators(ruta));
}

// The focus starts in the folder box.
int TFormAviso::ShowModal() { return MostrarModal(this, EditFiche); }

bool EnsureFolder(const QString& carpeta, QStringList& creados) { return platform::CrearCarpeta(carpeta, creados); }

QString PickInstallFolder() {
  return platform::servicios().elegirCarpeta(QStringLiteral("Seleciona el directorio donde instalar Sendara"),
                                             FormAviso->EditFiche->text());
}

bool AskInstallFolder(QStringList& creados) {
  FormAviso->ShadowExaminar->show();
  FormAviso->EditFiche->show();
  FormAviso->LabelNombre->setText(
      QStringLiteral("Sendara se instalará en Mis documentos. Puedes pulsar Examinar para elegir otro lugar"));
  // The proposal is written again on every call, so an entry typed in an earlier showing is not
  // kept.
  FormAviso->EditFiche->setText(QDir::toNativeSeparators(DocsFolder + CarpetaPropuesta));
  FormAviso->setWindowTitle(QStringLiteral("Instalación del Programa Sendara"));
  const int r = FormAviso->ShowModal();
  // InstallFolder is set from the box before the answer is checked, so it changes also on "No";
  // relative text lands under DocsFolder, and blank text gives an empty path.
  InstallFolder = CarpetaAbsoluta(QDir::fromNativeSeparators(FormAviso->EditFiche->text()), DocsFolder);
  if (r != platform::mrOk) return false;
  // An answer of "Si" with a blank box is reported here rather than passed on to EnsureFolder.
  if (InstallFolder.isEmpty()) {
    platform::servicios().mensaje(QStringLiteral("No se ha indicado la carpeta de instalación."));
    return false;
  }
  // On failure the levels already made go to platform::DeshacerCopia and creados is emptied, so
  // the caller is left with nothing to undo.
  if (!EnsureFolder(InstallFolder, creados)) {
    platform::DeshacerCopia(creados);
    creados.clear();
    platform::servicios().mensaje(QStringLiteral("No se ha podido crear la carpeta de instalación:\r") +
                                  QDir::toNativeSeparators(InstallFolder) +
                                  QStringLiteral("\rNo se ha instalado nada."));
    return false;
  }
  return true;
}
