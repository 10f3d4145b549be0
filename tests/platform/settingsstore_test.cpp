// The settings store: what a damaged or absent file gives, and a failed write.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/settingsstore.h"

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

TEST(Ajustes, UnaEscrituraImposibleSeDice) {
  QTemporaryDir dir;
  QFile bloqueo(dir.filePath("fichero"));
  ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
  bloqueo.close();
  SettingsStore s(dir.filePath("fichero/ajustes.ini"));  // its folder cannot exist
  EXPECT_FALSE(s.guardar());
  QFile f(dir.filePath("solo-lectura.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[Sendara]\nIdioma=2\n");
  f.close();
  f.setPermissions(QFileDevice::ReadOwner);
  SettingsStore r(f.fileName());
  ASSERT_TRUE(r.leer());
  EXPECT_EQ(r.idioma, 2);
  if (QFileInfo(f.fileName()).isWritable()) GTEST_SKIP() << "running as a user that writes anything";
  EXPECT_FALSE(r.guardar());
}
