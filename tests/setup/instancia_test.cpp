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

#include "platform/instanciaunica.h"

namespace {

QProcess* arrancarHerramienta(QObject* padre) {
  auto* p = new QProcess(padre);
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
