// The settings store: what a damaged or absent file gives, and a failed write.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/settingsstore.h"
#include "support/proceso_hijo.h"
#include "support/solo_lectura.h"

using platform::SettingsStore;

TEST(Ajustes, GuardarYLeerDeNuevo) {
  QTemporaryDir dir;
  SettingsStore s(dir.filePath("ajustes.ini"));
  EXPECT_FALSE(s.leer());  // absent: the defaults
  EXPECT_EQ(s.idioma, 0);
  s.idioma = 1;
  s.centro = QString::fromUtf8("Institut Pompeu Fabra - Badalona\nsegunda línea");
  s.animacion = false;
  ASSERT_TRUE(s.guardar());
  SettingsStore t(dir.filePath("ajustes.ini"));
  ASSERT_TRUE(t.leer());
  EXPECT_EQ(t.idioma, 1);
  EXPECT_EQ(t.centro, QStringLiteral("Institut Pompeu Fabra - Badalona"));
  EXPECT_FALSE(t.animacion);
}

// Names with what an INI line could lose: blanks at the ends, quotes, backslashes.
TEST(Ajustes, UnNombreConComillasYBarrasVuelveIgual) {
  QTemporaryDir dir;
  for (const QString& centro : {QStringLiteral(" IES \"El Puerto\" "), QStringLiteral("CIFP A\\B - Ourense"),
                                QStringLiteral("\"Colegio\""), QStringLiteral("IES Castelao, Vigo")}) {
    SettingsStore s(dir.filePath("ajustes.ini"));
    s.centro = centro;
    ASSERT_TRUE(s.guardar());
    SettingsStore t(dir.filePath("ajustes.ini"));
    ASSERT_TRUE(t.leer());
    EXPECT_EQ(t.centro, centro);
  }
}

// A save that cannot be written says so: into a folder that cannot exist, and over a
// read-only file, which stays as it was. Root writes over one anyway, so the save runs in
// a process of its own where the file's folder is mounted read-only.
TEST(Ajustes, UnaEscrituraImposibleSeDice) {
  QTemporaryDir dir;
  QFile bloqueo(dir.filePath("fichero"));
  ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
  bloqueo.close();
  SettingsStore s(dir.filePath("fichero/ajustes.ini"));  // its folder cannot exist
  EXPECT_FALSE(s.guardar());
  const QByteArray contenido = "[Sendara]\nIdioma=2\n";
  QFile f(dir.filePath("solo-lectura.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(contenido);
  f.close();
  f.setPermissions(QFileDevice::ReadOwner);
  SettingsStore r(f.fileName());
  ASSERT_TRUE(r.leer());
  EXPECT_EQ(r.idioma, 2);
  r.idioma = 3;  // a save with something to write
  const QByteArray carpeta = QFile::encodeName(dir.path());
  const QByteArray fichero = QFile::encodeName(f.fileName());
  const FinDelHijo fin = EnProcesoHijo([&] {
    if (!SinEscrituraEnEsteProceso(carpeta.constData(), fichero.constData())) return 77;
    platform::FalloEscritura fallo;
    return (r.guardar(&fallo) ? 1 : 0) | (fallo.causa == platform::CausaFallo::SinPermiso ? 0 : 2);
  });
  ASSERT_TRUE(fin.salio) << "signal " << fin.senal;
  if (fin.codigo == 77) GTEST_SKIP() << "root writes anything here, and no mount namespace makes a folder read-only";
  EXPECT_EQ(fin.codigo, 0) << "1: said it was saved, 2: not told as no permission";
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), contenido);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({QStringLiteral("fichero"), QStringLiteral("solo-lectura.ini")}));
}

// A school's own file: Latin-1 or UTF-8, comments, another program's group before ours,
// CR LF line ends. The centre's name reads whole in either encoding, and a save rewrites
// only the line of the value that changed, in the file's own encoding.
TEST(Ajustes, UnFicheroDelCentroSeLeeEnSuCodificacionYSoloCambiaLoQueSeGuarda) {
  const QString centro = QString::fromUtf8("IES Ramón y Cajal - Logroño");
  const struct {
    const char* nombre;
    QByteArray (*codificar)(const QString&);
  } codificaciones[] = {
      {"latin1", [](const QString& s) { return s.toLatin1(); }},
      {"utf8", [](const QString& s) { return s.toUtf8(); }},
  };
  for (const auto& c : codificaciones) {
    SCOPED_TRACE(c.nombre);
    QTemporaryDir dir;
    const QString ruta = dir.filePath("ajustes.ini");
    const auto linea = [&](const QString& s) { return c.codificar(s); };
    const QByteArray anterior = linea(QString::fromUtf8("; Escrito por la secretaría\r\n[Configura]\r\nWeb=vexo.example\r\n\r\n"
                                                        "[Sendara]\r\nCentro=")) +
                                linea(centro) + "\r\nIdioma=0\r\n; fin\r\n";
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(anterior);
    f.close();

    SettingsStore s(ruta);
    ASSERT_TRUE(s.leer());
    EXPECT_EQ(s.centro, centro);
    EXPECT_TRUE(s.animacion);
    // Nothing changed: nothing written.
    ASSERT_TRUE(s.guardar());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), anterior);
    f.close();

    s.idioma = 3;
    s.animacion = false;
    ASSERT_TRUE(s.guardar());
    QByteArray esperado = anterior;
    esperado.replace("Idioma=0\r\n", "Idioma=3\r\nAnimacion=0\r\n");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), esperado);
    f.close();
    SettingsStore t(ruta);
    ASSERT_TRUE(t.leer());
    EXPECT_EQ(t.centro, centro);
    EXPECT_EQ(t.idioma, 3);
    EXPECT_EQ(platform::WebDelFabricante(ruta, QStringLiteral("otro.example")), QStringLiteral("vexo.example"));
  }
}
