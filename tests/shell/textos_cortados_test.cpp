// The captions of the main menu, its settings and courses panels, the wizard and the
// degrees window, on the shipped data in each interface language: every text fits its
// control at the control's font.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QTemporaryDir>

#include "data/enlace.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/settingsstore.h"
#include "platform/stringgrid.h"
#include "platform/listbox.h"
#include "platform/texto.h"
#include "shell/arranque.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "support/copia_carpeta.h"
#include "support/nombre_caso.h"
#include "support/raton.h"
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
    const QString destino = dir.filePath(QStringLiteral("sendara21_22"));
    const QString fallo = CopiarCarpeta(QString::fromUtf8(SENDARA_DATA_DIR), destino);
    ASSERT_TRUE(fallo.isEmpty()) << fallo.toStdString();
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

// The wizard's information lists: every line readable whole, with no scroll bar either
// way: each row within the list's width, every row on show, none under the close button.
TEST_P(TextosCortadosMenuYGrados, ListasDeInformacionDelAsistente) {
  TForm5* f = Form5;
  platform::App::instancia().mostrar(f);
  struct Caso {
    QPushButton* TForm5::*boton;
    platform::ListBox* TForm5::*lista;
    QPushButton* TForm5::*cerrar;
  } casos[] = {{&TForm5::BotDiversi, &TForm5::ListBox1, &TForm5::BotCerrar},
               {&TForm5::BotFP, &TForm5::ListFP2, &TForm5::BotCerrar2},
               {&TForm5::BotFP2, &TForm5::ListFP2, &TForm5::BotCerrar2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE((f->*c.boton)->objectName().toStdString());
    (f->*c.boton)->click();
    platform::ListBox* l = f->*c.lista;
    ASSERT_GT(l->count(), 3);
    // Every row on show (no vertical scroll bar), each within the row's room (the text
    // starts 2 pixels in).
    const int filas = l->count() * l->sizeHintForRow(0);
    EXPECT_LE(filas, l->height() - 2 * l->frameWidth());
    const QFontMetrics fm(l->font());
    for (int i = 0; i < l->count(); ++i)
      EXPECT_LE(fm.horizontalAdvance(l->itemText(i)), l->width() - 2 * l->frameWidth() - 2) << l->itemText(i).toStdString();
    QPushButton* cerrar = f->*c.cerrar;
    const QRect debajo = cerrar->geometry().translated(-l->pos());  // the button in the list's place
    EXPECT_TRUE(debajo.bottom() < 0 || debajo.top() >= filas + l->frameWidth()) << "rows under the close button";
    cerrar->click();
  }
}

TEST_P(TextosCortadosMenuYGrados, Grados) {
  platform::App::instancia().mostrar(Form1);
  revisar(Form1);
}

// Every row of the degree finder's lists ends inside its list, before the scroll bar: the
// branch items at the list's font, and every name of every branch's grid (a long one in a
// smaller letter), none running to its column's edge.
TEST_P(TextosCortadosMenuYGrados, FilasDelBuscadorDeGrados) {
  TForm1* f = Form1;
  platform::App::instancia().mostrar(f);
  f->botinformacionClick(nullptr);
  f->BotMenuGradosClick(nullptr);
  const QFontMetrics ramas(f->Listramas->font());
  for (int i = 0; i < f->Listramas->count(); ++i) {
    const QString texto = f->Listramas->itemText(i);
    EXPECT_LE(65 + ramas.horizontalAdvance(texto), f->Listramas->viewport()->width()) << texto.toStdString();
  }
  for (int rama = 0; rama < 6; ++rama) {
    f->BotMenuGradosClick(nullptr);
    ClicFila(f->Listramas, rama);
    // Every row on show at once, each drawn as the grid draws it.
    const int filas = f->listgrados->rowCount();
    f->listgrados->resize(f->listgrados->width(), filas * f->listgrados->cellRect(0, 0).height() + 40);
    const QImage img = f->listgrados->rendered();
    for (int r = 0; r < filas; ++r) {
      const QRect celda = f->listgrados->cellRect(0, r);
      ASSERT_TRUE(celda.isValid()) << r;
      const QColor fondo = img.pixelColor(celda.right(), celda.top());
      bool tocaElBorde = false;
      for (int y = celda.top(); y <= celda.bottom(); ++y)
        if (img.pixelColor(celda.right(), y) != fondo || img.pixelColor(celda.right() - 1, y) != fondo)
          tocaElBorde = true;
      EXPECT_FALSE(tocaElBorde) << "branch " << rama + 1 << ": "
                                << platform::TrimRightPas(f->listgrados->cell(0, r)).toStdString();
    }
    f->listgrados->resize(f->listgrados->width(), 500);
  }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, TextosCortadosMenuYGrados,
                         ::testing::Values(Idioma{0, "cas"}, Idioma{1, "catVal"}, Idioma{2, "galego"},
                                           Idioma{3, "euskera"}),
                         NombrePorValor());
