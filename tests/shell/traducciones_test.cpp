// Qt's own dialogs in the interface language: the language the program starts in (the
// settings, or the maze edition's command line) picks Qt's translation as the data unit
// starts, before its first message; Spanish where Qt has none (Galician, Basque).

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

#include "data/edicion.h"
#include "data/enlace.h"
#include "data/ordenes.h"
#include "platform/traducciones.h"
#include "support/datos_prueba.h"

namespace {

// The accept and cancel buttons of Qt's own save dialog, as the pupil sees them.
QStringList botonesDeGuardar() {
  QFileDialog d(nullptr);
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setAcceptMode(QFileDialog::AcceptSave);
  auto* caja = d.findChild<QDialogButtonBox*>();
  if (!caja) return {};
  QStringList r;
  for (auto b : {QDialogButtonBox::Save, QDialogButtonBox::Cancel})
    r << (caja->button(b) ? caja->button(b)->text().remove(QLatin1Char('&')) : QString());
  return r;
}

class DialogosDeQt : public PruebaConDatos {
 protected:
  void TearDown() override {
    platform::CargarTraduccionesQt(-1);  // Qt's English again for the other suites
    ArgumentosEdicion.clear();
    EdicionPrograma = Edicion::Clasica;
    PruebaConDatos::TearDown();
  }
  // Starts the data unit as a program does: Qt's texts follow its language.
  void arrancarCon(const QByteArray& ajustes) {
    datos.escribir(QStringLiteral("ajustes.ini"), ajustes);
    IniciarEnlace(datos.programa());
  }
};

const QStringList kEspanol{QStringLiteral("Guardar"), QStringLiteral("Cancelar")};
const QStringList kCatalan{QStringLiteral("Desa"), QStringLiteral("Cancel·la")};

TEST_F(DialogosDeQt, ElProgramaLosMuestraEnElIdiomaDeLosAjustes) {
  const struct {
    const char* ajustes;
    QStringList botones;
  } casos[] = {
      {"[Sendara]\nIdioma=1\n", kCatalan},
      {"[Sendara]\nIdioma=0\n", kEspanol},
      {"[Sendara]\nIdioma=2\n", kEspanol},
      {"[Sendara]\nIdioma=3\n", kEspanol},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ajustes);
    arrancarCon(c.ajustes);
    EXPECT_EQ(botonesDeGuardar(), c.botones);
  }
}

TEST_F(DialogosDeQt, ElLaberintoLosMuestraEnElIdiomaDeSuLineaDeOrdenes) {
  EdicionPrograma = Edicion::Laberinto;
  ArgumentosEdicion = {QStringLiteral("S"), QStringLiteral("1")};
  arrancarCon("[Sendara]\nIdioma=0\n");
  EXPECT_EQ(botonesDeGuardar(), kCatalan);
  ArgumentosEdicion = {QStringLiteral("S"), QStringLiteral("0")};
  arrancarCon("[Sendara]\nIdioma=1\n");
  EXPECT_EQ(botonesDeGuardar(), kEspanol);
}

}  // namespace
