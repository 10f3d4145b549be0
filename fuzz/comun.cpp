/*
 * Fuzz runs work on a private copy of the shipped data. Each input's first byte picks a reader,
 * and the remaining bytes replace that reader's file in the copy. Shared state is reset before the
 * reader runs, and the shipped bytes are written back afterward. Services are replaced by silent
 * ones so no message, question or document opening can block a run. SemillasSiSePiden can instead
 * write one seed per reader and exit.
 */
#include "fuzz/comun.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/enlace.h"
#include "platform/services.h"

namespace fuzz {
namespace {

// Messages and questions are dropped; nothing blocks or leaves the process.
class ServiciosMudos : public platform::Services {
 public:
  void mensaje(const QString&) override {}
  // Every question is answered no, and every opening reports failure.
  bool preguntaSiNo(const QString&, const QString&) override { return false; }
  void dormir(int) override {}
  bool abrirUrl(const QString&) override { return false; }
  bool abrirDocumento(const QString&) override { return false; }
};

// The copy lives in memory where the system offers a memory file system: every run
// writes a file and reads it back.
QString plantillaCopia() {
  const QString memoria = QStringLiteral("/dev/shm");
  // /dev/shm is used only when it exists and is writable; otherwise the system temp folder is
  // used. QTemporaryDir fills in the XXXXXX.
  return (QFileInfo(memoria).isDir() && QFileInfo(memoria).isWritable() ? memoria : QDir::tempPath()) +
         QStringLiteral("/sendara_fuzz-XXXXXX");
}

struct Copia {
  QTemporaryDir dir{plantillaCopia()};
  QHash<QString, QByteArray> originales;  // relative name -> shipped bytes
  ServiciosMudos mudos;

  Copia() {
    // The offscreen platform and the silent services are set before any reader runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::instalarServicios(&mudos);
    const QString origen = QStringLiteral(SENDARA_DATA_DIR);
    QDirIterator it(origen, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString f = it.next();
      const QString rel = QDir(origen).relativeFilePath(f);
      // The documents stay out; the job-insertion table and text are read by the pages.
      if (rel.startsWith(QStringLiteral("pdf/")) && rel != QStringLiteral("pdf/est/insercion") &&
          rel != QStringLiteral("pdf/est/resins"))
        continue;
      // Files keep their relative paths under the copy's sendara21_22 folder.
      const QString destino = datos() + rel;
      QDir().mkpath(QFileInfo(destino).path());
      QFile::copy(f, destino);
    }
  }
  QString datos() const { return dir.path() + QStringLiteral("/sendara21_22/"); }
};

Copia& copia() {
  // The copy is made once, on first use, and every later run reuses it.
  static Copia c;
  return c;
}

bool escribir(const QString& ruta, const char* bytes, qint64 n) {
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes, n) == n;
}

QByteArray leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

QString Datos() { return copia().datos(); }

int Ejecutar(const Lector* lectores, int n, const std::uint8_t* data, std::size_t size) {
  // Empty input or no readers does nothing. Otherwise the first byte modulo n chooses the reader:
  // with 3 readers, byte 4 picks reader 1.
  if (size < 1 || n < 1) return 0;
  const Lector& l = lectores[data[0] % n];
  Copia& c = copia();
  const QString rel = QString::fromLatin1(l.fichero);
  const QString ruta = c.datos() + rel;
  // The shipped bytes are saved the first time a file is used, so the restore always writes the
  // shipped version, never the previous input.
  if (!c.originales.contains(rel)) c.originales.insert(rel, leer(ruta));
  escribir(ruta, reinterpret_cast<const char*>(data + 1), qint64(size - 1));

  // Shared state, the data path and the language folder are set anew before each read, so no run
  // sees another's leftovers.
  ReiniciarEstadoCompartido();
  RutaDatos = c.datos();
  CarpetaIdioma = QStringLiteral("cas/");
  l.leer(ruta);

  const QByteArray& original = c.originales[rel];
  escribir(ruta, original.constData(), original.size());
  return 0;
}

void SemillasSiSePiden(int* argc, char*** argv, const Lector* lectores, int n) {
  // The loop acts only when "--semillas" is followed by a folder argument. Each seed is its index
  // byte followed by the shipped file, named like "00_ajustes". A failed write exits with 1, and
  // success exits with 0 without fuzzing.
  for (int i = 1; i + 1 < *argc; ++i) {
    if (std::strcmp((*argv)[i], "--semillas") != 0) continue;
    const QString carpeta = QString::fromLocal8Bit((*argv)[i + 1]);
    QDir().mkpath(carpeta);
    for (int k = 0; k < n; ++k) {
      QByteArray semilla(1, char(k));
      semilla += leer(QStringLiteral(SENDARA_DATA_DIR "/") + QString::fromLatin1(lectores[k].fichero));
      const QString nombre = carpeta + QStringLiteral("/%1_%2").arg(k, 2, 10, QLatin1Char('0')).arg(QString::fromLatin1(lectores[k].nombre));
      if (!escribir(nombre, semilla.constData(), semilla.size())) {
        std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(nombre));
        std::exit(1);
      }
    }
    std::exit(0);
  }
}

}  // namespace fuzz
