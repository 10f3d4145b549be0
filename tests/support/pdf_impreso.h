#pragma once
// A printout as the pupil gets it in a PDF file: printed through the print target the tests
// install, then read back by pdftotext.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "data/enlace.h"
#include "platform/printtarget.h"

// What `imprimir` (a click on a print button) prints, as pdftotext reads it with `opciones`
// (-layout, -bbox, a page range); nothing where poppler-utils is missing. The print target
// is `despues` afterwards (nullptr: the printer).
inline std::optional<QString> TextoImpresoEnPdf(const std::function<void()>& imprimir, platform::PrintTarget* despues,
                                                const QStringList& opciones = {QStringLiteral("-layout")}) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) return std::nullopt;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("impreso.pdf"));
  {
    platform::PdfTarget pdf(ruta);
    FijarDestinoImpresion(&pdf);
    imprimir();
    FijarDestinoImpresion(despues);
  }
  QProcess p;
  p.start(pdftotext, QStringList(opciones) << ruta << QStringLiteral("-"));
  EXPECT_TRUE(p.waitForFinished(60000)) << "pdftotext did not end";
  return QString::fromUtf8(p.readAllStandardOutput());
}
