/*
 * Keeps at most one Qt translator installed: the one from the last successful call is removed and
 * deleted first, so a failed load or an out-of-range value leaves none.
 */
#include "platform/traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace platform {

bool CargarTraduccionesQt(int idioma) {
  static QPointer<QTranslator> instalada;
  if (instalada) {
    QCoreApplication::removeTranslator(instalada);
    delete instalada;
  }
  if (!QCoreApplication::instance() || idioma < 0 || idioma > 3) return false;
  // Every value other than 1 loads the Spanish file.
  const char* codigo = idioma == 1 ? "qtbase_ca" : "qtbase_es";
  auto* t = new QTranslator(QCoreApplication::instance());
  if (!t->load(QLatin1String(codigo), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(t)) {
    delete t;
    return false;
  }
  instalada = t;
  return true;
}

}  // namespace platform
