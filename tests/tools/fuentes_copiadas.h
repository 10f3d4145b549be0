#pragma once
// A copy of the generator's sources in a temporary folder, to which a test appends one
// damaged line before running an emitter on it.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The generator's own sources.
inline QString FuentesGenerador() { return QStringLiteral(SENDARA_DATAGEN_FUENTES); }

class FuentesCopiadas : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    const QDir fuentes(FuentesGenerador());
    for (const QString& f : fuentes.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(fuentes.filePath(f), dir.filePath(f))) << f.toStdString();
  }
  // Appends `linea` to the source `fichero`; returns its line number there.
  int anadir(const QString& fichero, const QString& linea) {
    QFile f(dir.filePath(fichero));
    EXPECT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray b = f.readAll();
    if (!b.endsWith('\n')) b += '\n';
    b += linea.toUtf8() + '\n';
    f.seek(0);
    f.write(b);
    f.resize(b.size());
    return static_cast<int>(b.count('\n'));
  }
  QTemporaryDir dir;
};
