// sendara_datagen <source dir> <output dir>: writes the generated files of the data folder.

#include <QCoreApplication>
#include <QTextStream>

#include "tools/datagen/datagen.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream err(stderr);
  return datagen::Ejecutar(app.arguments().mid(1), err);
}
