#include "platform/services.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

namespace platform {

namespace {
ServiciosReales& reales() {
  static ServiciosReales r;
  return r;
}
Services* instalados = nullptr;

QString paraMostrar(QString s) {
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}
}  // namespace

Services& servicios() { return instalados ? *instalados : reales(); }
void instalarServicios(Services* s) { instalados = s; }

void ServiciosReales::mensaje(const QString& texto) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Sendara"), paraMostrar(texto), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool ServiciosReales::preguntaSiNo(const QString& texto, const QString& titulo) {
  QMessageBox box(QMessageBox::Question, titulo, paraMostrar(texto), QMessageBox::Yes | QMessageBox::No);
  box.setTextFormat(Qt::PlainText);
  return box.exec() == QMessageBox::Yes;
}

void ServiciosReales::dormir(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

bool ServiciosReales::abrirUrl(const QString& url) {
  const QUrl u = QUrl::fromUserInput(url);
  if (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https")) return false;
  return QDesktopServices::openUrl(u);
}

bool ServiciosReales::abrirDocumento(const QString& ruta) {
  if (!QFileInfo(ruta).isFile()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

bool ServiciosReales::abrirCarpeta(const QString& ruta) {
  if (!QFileInfo(ruta).isDir()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

QString ServiciosReales::elegirCarpeta(const QString& titulo, const QString& inicio) {
  return QFileDialog::getExistingDirectory(nullptr, titulo, inicio, QFileDialog::ShowDirsOnly);
}

bool ServiciosReales::hayImpresora() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

bool ServiciosReales::configurarImpresion(QPrinter& impresora) {
  QPrintDialog dialogo(&impresora);
  return dialogo.exec() == QDialog::Accepted;
}

std::optional<QString> ServiciosReales::guardarPdf(const QString& nombrePropuesto) {
  QFileDialog dialogo(nullptr, QStringLiteral("Guardar como PDF"));
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setNameFilter(QStringLiteral("PDF (*.pdf)"));
  dialogo.setDefaultSuffix(QStringLiteral("pdf"));
  dialogo.setDirectory(QDir::homePath());
  dialogo.selectFile(nombrePropuesto);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
  return dialogo.selectedFiles().first();
}

std::optional<QString> ServiciosReales::guardarFichero(const QString& carpeta, const QString& nombre,
                                                       const QString& extension) {
  QFileDialog dialogo(nullptr);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setDefaultSuffix(extension);
  dialogo.setDirectory(carpeta);
  dialogo.selectFile(nombre);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
  return dialogo.selectedFiles().first();
}

}  // namespace platform
