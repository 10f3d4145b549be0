#pragma once
// A small data folder for tests: the hand-made Latin-1 files of tests/fixtures/arranque,
// tiny pictures and a synthetic mask file, in a temporary program folder.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "data/enlace.h"
#include "support/servicios_falsos.h"

class DatosPrueba {
 public:
  DatosPrueba();
  // The program folder (holding sendara21_22/).
  QString programa() const { return dir_.path(); }
  // The data folder, with its trailing slash.
  QString datos() const { return dir_.path() + QStringLiteral("/sendara21_22/"); }
  QString ruta(const QString& relativa) const { return datos() + relativa; }

  void escribir(const QString& relativa, const QByteArray& bytes) const;
  void borrar(const QString& relativa) const;

  // The mask file: value of (x, y) = v(x, y) for the three maps.
  static QByteArray puntos3(int (*valor)(int x, int y));

 private:
  QTemporaryDir dir_;
};

// A test on the shared data unit over the small data folder: every shared table back to
// its start-up value before and after, messages recorded instead of shown.
class PruebaConDatos : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciarEstadoCompartido(); }
  void TearDown() override { ReiniciarEstadoCompartido(); }
  platform::ServiciosFalsos falsos;
  platform::ConServicios con{falsos};
  DatosPrueba datos;
};

// Latin-1 bytes of a UTF-8 literal.
QByteArray L1(const char* utf8);

// Latin-1 lines of UTF-8 literals, each ended by CR LF.
QByteArray LineasL1(std::initializer_list<const char*> lineas);

// n blanks.
inline QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }

// The title numbers `l` into row `fila` of a places table, their count first.
inline void PonerTitulos(TlugaresDatos& t, int fila, std::initializer_list<int> l) {
  t[fila][0] = static_cast<int>(l.size());
  int k = 0;
  for (int v : l) t[fila][++k] = v;
}

// A file's bytes; empty when it cannot be read.
QByteArray LeerBytes(const QString& ruta);

// Path of a file of the shipped data folder.
inline QString RutaEnviada(const char* nombre) {
  return QStringLiteral(SENDARA_DATA_DIR "/") + QLatin1String(nombre);
}
