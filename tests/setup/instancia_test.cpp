// One setup tool at a time: a second start is refused, and a copy that was killed
// does not block the next one.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/instanciaunica.h"
#include "support/solo_lectura.h"

namespace {

QProcess* arrancarHerramienta(QObject* padre, std::function<void()> enElHijo = {}) {
  auto* p = new QProcess(padre);
  if (enElHijo) p->setChildProcessModifier(enElHijo);
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p->setProcessEnvironment(e);
  p->setProcessChannelMode(QProcess::MergedChannels);
  p->start(QStringLiteral(CONFIGURA_PROGRAMA), {});
  return p;
}

bool esperar(const std::function<bool()>& cond, int ms = 20000) {
  QElapsedTimer t;
  t.start();
  while (!cond()) {
    if (t.elapsed() > ms) return false;
    QThread::msleep(20);
  }
  return true;
}

// True while some process holds the lock file's system lock.
bool bloqueoTomado(const QString& ruta) {
  const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool tomado = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return tomado;
}

// What a tool that refuses to start says before its message box: its output once it
// holds the message's lines (or the tool ended), the tool then ended.
QString avisoAlNoArrancar(QProcess* p) {
  esperar([p] {
    p->waitForReadyRead(100);
    return p->peek(4096).count('\n') >= 3 || p->state() == QProcess::NotRunning;
  });
  p->waitForReadyRead(200);
  p->kill();
  p->waitForFinished();
  return QString::fromUtf8(p->readAll());
}

}  // namespace

TEST(InstanciaUnica, LaSegundaSeRechazaHastaQueLaPrimeraTermina) {
  const QString nombre = QStringLiteral("PruebaInstancia%1").arg(QCoreApplication::applicationPid());
  {
    platform::InstanciaUnica primera(nombre);
    ASSERT_TRUE(primera.adquirida());
    platform::InstanciaUnica segunda(nombre);
    EXPECT_FALSE(segunda.adquirida());
  }
  platform::InstanciaUnica otra(nombre);
  EXPECT_TRUE(otra.adquirida());
}

TEST(InstanciaUnica, LaHerramientaArrancadaDosVecesYMuertaDeGolpe) {
  // A runtime folder of this test's own: a tool the developer has open elsewhere, or
  // another run of this suite, holds a lock somewhere else.
  QTemporaryDir runtime;
  const QByteArray anterior = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  const auto restaurar = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", anterior); });
  QObject padre;
  QProcess* primera = arrancarHerramienta(&padre);
  ASSERT_TRUE(primera->waitForStarted(20000));
  // Running once its lock names it.
  const QString bloqueo = platform::InstanciaUnica::rutaDe(QStringLiteral("ConfiguraSendara"));
  ASSERT_TRUE(esperar([&] {
    qint64 pid = 0;
    QString host, app;
    return QLockFile(bloqueo).getLockInfo(&pid, &host, &app) && pid == primera->processId();
  })) << "the tool did not take its lock";

  QProcess* segunda = arrancarHerramienta(&padre);
  ASSERT_TRUE(esperar([&] {
    segunda->waitForReadyRead(100);
    return segunda->peek(4096).contains("Mira en la barra");
  })) << segunda->readAll().toStdString();
  EXPECT_TRUE(QString::fromUtf8(segunda->readAll())
                  .startsWith(QStringLiteral("¡¡ El programa de Configuración ya está funcionando !!\n Mira en la barra de tareas...")));
  segunda->kill();
  segunda->waitForFinished();

  // Killed without a chance to clean up: the lock is free again.
  primera->kill();
  primera->waitForFinished();
  platform::InstanciaUnica despues(QStringLiteral("ConfiguraSendara"));
  EXPECT_TRUE(despues.adquirida());
}

// A runtime folder the tool cannot write is no other copy running. Under a file-size limit
// of 0 the tool starts and holds its lock (a second start is refused); on a read-only
// folder it says that the folder cannot be written, not that it is running.
TEST(InstanciaUnica, LaHerramientaConLaCarpetaDeEjecucionSinEscritura) {
  QTemporaryDir runtime;
  const QByteArray anterior = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  const auto restaurar = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", anterior); });
  const QString bloqueo = platform::InstanciaUnica::rutaDe(QStringLiteral("ConfiguraSendara"));
  QObject padre;

  QProcess* limitada = arrancarHerramienta(&padre, [] {
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &r);
  });
  ASSERT_TRUE(limitada->waitForStarted(20000));
  ASSERT_TRUE(esperar([&] { return bloqueoTomado(bloqueo) || limitada->state() == QProcess::NotRunning; }));
  limitada->waitForReadyRead(500);
  EXPECT_FALSE(limitada->readAll().contains("funcionando"));
  ASSERT_EQ(limitada->state(), QProcess::Running);
  const QString segunda = avisoAlNoArrancar(arrancarHerramienta(&padre));
  EXPECT_TRUE(segunda.contains(QStringLiteral("ya está funcionando"))) << segunda.toStdString();
  limitada->kill();
  limitada->waitForFinished();

  QFile::remove(bloqueo);
  const QByteArray carpeta = QFile::encodeName(runtime.path());
  QProcess* soloLectura = arrancarHerramienta(&padre, [carpeta] {
    if (!SoloLecturaEnEsteProceso(carpeta.constData())) ::_exit(77);
  });
  const QString dicho = avisoAlNoArrancar(soloLectura);
  if (soloLectura->exitStatus() == QProcess::NormalExit && soloLectura->exitCode() == 77) GTEST_SKIP() << "no mount namespace for a read-only folder here";
  EXPECT_FALSE(dicho.contains(QStringLiteral("funcionando"))) << dicho.toStdString();
  EXPECT_TRUE(dicho.startsWith(QStringLiteral("¡¡ El programa de Configuración no puede arrancar !!\n"
                                              "No se puede escribir en la carpeta de ejecución del sistema:\n") +
                               runtime.path() + QStringLiteral("\nNo hay permiso para escribir en ella.")))
      << dicho.toStdString();
}
