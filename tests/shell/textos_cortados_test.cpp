// The captions of the main menu, its settings and courses panels, the wizard and the
// degrees window, on the shipped data in each interface language: every text fits its
// control at the control's font.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "data/enlace.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/settingsstore.h"
#include "shell/arranque.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "support/nombre_caso.h"
#include "support/texto_cabe.h"
#include "support/ventanas.h"

namespace {

struct Idioma {
  int indice;
  const char* nombre;
};
void PrintTo(const Idioma& i, std::ostream* os) { *os << i.nombre; }

class TextosCortadosMenuYGrados : public PruebaDeVentanas, public ::testing::WithParamInterface<Idioma> {
 protected:
  // A copy of the shipped data folder whose settings choose the language.
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    ASSERT_TRUE(dir.isValid());
    const QString origen = QString::fromUtf8(SENDARA_DATA_DIR);
    const QString destino = dir.filePath(QStringLiteral("sendara21_22"));
    QDirIterator it(origen, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString f = it.next();
      const QString rel = QDir(origen).relativeFilePath(f);
      QDir().mkpath(QFileInfo(destino + QLatin1Char('/') + rel).path());
      ASSERT_TRUE(QFile::copy(f, destino + QLatin1Char('/') + rel)) << rel.toStdString();
    }
    platform::SettingsStore s(destino + QStringLiteral("/ajustes.ini"));
    s.leer();
    s.idioma = GetParam().indice;
    ASSERT_TRUE(s.guardar());
    IniciarEnlace(dir.path());
    ASSERT_EQ(ErrorArranque, 0);
    ASSERT_TRUE(CrearVentanas());
  }
  static void revisar(QWidget* ventana) {
    for (QWidget* w : ventana->findChildren<QWidget*>()) EXPECT_TRUE(TextoCabe(w));
  }
  QTemporaryDir dir;
};

}  // namespace

TEST_P(TextosCortadosMenuYGrados, MenuAjustesYCursos) {
  revisar(form0);
  form0->LabelCurEspClick(nullptr);
  revisar(form0->PanelEspeG);
}

TEST_P(TextosCortadosMenuYGrados, Asistente) {
  platform::App::instancia().mostrar(Form5);
  revisar(Form5);
}

TEST_P(TextosCortadosMenuYGrados, Grados) {
  platform::App::instancia().mostrar(Form1);
  revisar(Form1);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, TextosCortadosMenuYGrados,
                         ::testing::Values(Idioma{0, "cas"}, Idioma{1, "catVal"}, Idioma{2, "galego"},
                                           Idioma{3, "euskera"}),
                         NombrePorValor());
