// Every caption, question and help line of the questionnaire windows and of the shared
// dialog fits the control that shows it, at the font that control uses, in the four
// languages of the shipped data folder: each case measures a text with the control's own
// font metrics against the room the control gives it.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "data/enlace.h"
#include "data/enlace_cuestionarios.h"
#include "data/programa.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/texto.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/formlomce.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "shell/aviso.h"
#include "support/nombre_caso.h"
#include "support/ventanas.h"

namespace {

QByteArray leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Room for a push button's caption, as the style lays it out.
int libre(const QPushButton* b) {
  const QStyle* s = b->style();
  return b->width() - 2 * (s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                           s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
}

// Runs once per language folder name. SetUp stores that language's four files in the test's data
// before the windows are built, so each test measures real shipped texts.
class TextosCortados : public PruebaDeVentanas, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    // The language's shipped captions and texts take the small folder's language folder.
    const QString enviados = QString::fromUtf8(SENDARA_DATA_DIR) + QLatin1Char('/') + QLatin1String(GetParam()) +
                             QLatin1Char('/');
    // Each file is stored under the "cas/" name whatever the parameter is.
    for (const char* f : {"textos", "itinerar", "informa_l", "materias_l"}) {
      const QByteArray bytes = leer(enviados + QLatin1String(f));
      // An unreadable or empty file fails SetUp here. The assertion returns from SetUp, so
      // crearVentanas below is never reached without the data.
      ASSERT_FALSE(bytes.isEmpty()) << f;
      datos.escribir(QStringLiteral("cas/") + QLatin1String(f), bytes);
    }
    // Runs only after all four files are stored.
    crearVentanas();
  }

  // One line of text within a width, at a font.
  static void enUnaLinea(const QFont& fuente, const QString& texto, int ancho, const std::string& donde) {
    // Measures the text's single-line advance, with no wrapping. The failure message carries the
    // place and the offending text.
    EXPECT_LE(QFontMetrics(fuente).horizontalAdvance(texto), ancho) << donde << ": " << texto.toStdString();
  }
  // A label's text within the label: one line, or wrapped within its box when it wraps.
  static void enEtiqueta(const QLabel* l, const QString& texto, const std::string& donde) {
    const QFontMetrics fm(l->font());
    // Lays the text out in a box as wide as the label and 2000 pixels tall. Word wrapping applies
    // only when the label wraps. The result must then fit the label's real width and height, so a
    // wrapped text that runs too many lines fails on height.
    const QRect r = fm.boundingRect(QRect(0, 0, l->width(), 2000), l->wordWrap() ? Qt::TextWordWrap : 0, texto);
    EXPECT_LE(r.width(), l->width()) << donde << ": " << texto.toStdString();
    EXPECT_LE(r.height(), l->height()) << donde << ": " << texto.toStdString();
  }
  static void enBoton(const QPushButton* b, const std::string& donde) {
    enUnaLinea(b->font(), b->text(), libre(b), donde + " " + b->objectName().toStdString());
  }
  static void enBotonDegradado(const platform::GradientButton* b) {
    // A gradient button's caption gets its width less a fixed 8 pixels.
    enUnaLinea(b->font(), b->caption(), b->width() - 8, b->objectName().toStdString());
  }
  // The lines of a help topic, each in its line of the bubble.
  static void ayuda(const QList<platform::Label*>& etiquetas, int tema) {
    // Help lines are numbered from 1 and labels from 0, so line k is measured against etiquetas[k
    // - 1]. The list must hold at least kLineasAyuda labels.
    for (int k = 1; k <= kLineasAyuda; ++k)
      enUnaLinea(etiquetas[k - 1]->font(), LineasAyuda[k].str(), etiquetas[k - 1]->width(),
                 "topic " + std::to_string(tema) + " line " + std::to_string(k));
  }
  // Every item of an explanation list within its row.
  static void enLista(const platform::ListBox* l, const std::string& donde) {
    const QFontMetrics fm(l->font());
    for (int i = 0; i < l->count(); ++i) {
      const QString t = l->itemText(i);
      // An item is a bullet when its text starts with '-' or when bit 2 is set in its data at
      // Qt::UserRole + 1.
      const bool vineta = t.startsWith(QLatin1Char('-')) || (l->item(i)->data(Qt::UserRole + 1).toInt() & 2);
      // The leading '-' is not measured, but its bullet's indent is added. For example, "-Texto"
      // is checked as the width of "Texto" plus kSangriaVineta against the row width.
      const QString visto = t.startsWith(QLatin1Char('-')) ? t.mid(1) : t;
      EXPECT_LE(fm.horizontalAdvance(visto) + (vineta ? kSangriaVineta : 0), platform::AnchoDeFila(l))
          << donde << " item " << i << ": " << t.toStdString();
    }
  }
};

TEST_P(TextosCortados, ElDialogoCompartido) {
  // Every question the questionnaires ask, and the plain layout between them.
  struct Pregunta {
    int primera, segunda;
    bool nombre;
  };
  // A second index of 0 means the question has only one text (see the call below). The entry with
  // nombre set asks for the pupil's name rather than a yes/no question.
  const Pregunta preguntas[] = {{49, 0, false}, {329, 0, false}, {339, 0, true}, {649, 650, false}};
  // Stands in for the dialog's modal run. It checks the layout while the dialog is up, then
  // answers mrNo in place of a user.
  falsos.alModal = [](platform::FormBase*) {
    TForm4* f = Form4;
    const std::string q = f->LabelNombre->text().toStdString();
    enEtiqueta(f->LabelNombre, f->LabelNombre->text(), "LabelNombre");
    // pie follows the lowest bottom edge of what is shown under the question. Each visible extra
    // line or edit box must start below the question, and the buttons must start below pie.
    int pie = f->LabelNombre->geometry().bottom();
    for (QWidget* w : {static_cast<QWidget*>(f->LabelNombre2), static_cast<QWidget*>(f->EditNombre)})
      if (platform::FormBase::visibleFlag(w)) {
        EXPECT_GT(w->y(), f->LabelNombre->geometry().bottom()) << q;
        pie = qMax(pie, w->geometry().bottom());
      }
    if (platform::FormBase::visibleFlag(f->LabelNombre2))
      enEtiqueta(f->LabelNombre2, f->LabelNombre2->text(), "LabelNombre2");
    EXPECT_GT(f->ShadowSi->y(), pie) << q;
    // The yes button must also end inside the client area, or it would be clipped.
    EXPECT_LE(f->ShadowSi->geometry().bottom(), f->cliente()->height()) << q;
    enBoton(f->ShadowSi, q);
    enBoton(f->ShadowNo, q);
    return int(platform::mrNo);
  };
  for (const Pregunta& p : preguntas) {
    if (p.nombre)
      Programa().pedirNombreAlumno(true);
    else
      Programa().preguntaSiNo(txt[p.primera], p.segunda ? txt[p.segunda] : QString());
    // Checked after every call, so a layout grown for a long question or for the name box must not
    // carry over to the next question.
    EXPECT_EQ(Form4->cliente()->height(), 144) << p.primera;  // the plain layout again
    EXPECT_EQ(Form4->ShadowSi->y(), 100) << p.primera;
  }
}

TEST_P(TextosCortados, ElConsejoDeGrados) {
  const QList<platform::Label*> etiquetas{FormCon->LabelAyu1, FormCon->LabelAyu2, FormCon->LabelAyu3,
                                          FormCon->LabelAyu4, FormCon->LabelAyu5, FormCon->LabelAyu6,
                                          FormCon->LabelAyu7, FormCon->LabelAyu8};
  // Each help topic is shown in turn, then its lines are measured in the bubble's labels.
  for (int tema : {4, 5, 6, 8, 17, 18, 19}) {
    FormCon->MuestraAyudaConsejo(tema);
    ayuda(etiquetas, tema);
  }
  FormCon->CualidadesIniciadas = FormCon->InteresesIniciados = 1;
  FormCon->MenuMediaClick(FormCon->MenuMedia);  // the mean's save button and its caption
  for (QPushButton* b : {FormCon->VerResul, FormCon->ImpResul, FormCon->grabar, FormCon->revisa, FormCon->acabarCua})
    enBoton(b, "FormCon");
  for (platform::GradientButton* b : {FormCon->Menucua, FormCon->MenuGus, FormCon->MenuMedia, FormCon->MenuRetroCon})
    enBotonDegradado(b);
}

TEST_P(TextosCortados, LosItinerarios) {
  const QList<platform::Label*> etiquetas{Form2->LabelAyu1, Form2->LabelAyu2, Form2->LabelAyu3, Form2->LabelAyu4,
                                          Form2->LabelAyu5, Form2->LabelAyu6, Form2->LabelAyu7, Form2->LabelAyu8};
  for (int tema : {20, 31, 32}) {
    Form2->MuestraAyuda(tema);
    ayuda(etiquetas, tema);
  }
  for (platform::GradientButton* b : {Form2->botCuestio, Form2->BotLOMCE, Form2->BitAcabarLogse, Form2->BotCuestio1,
                                      Form2->BotCuestio2, Form2->BotCuestio3})
    enBotonDegradado(b);
  // Prepares the questionnaire before the buttons below are measured, since their captions are
  // read as they stand at that moment.
  Form2->PrepararCuestionario();
  for (QPushButton* b : {Form2->BotResCues, Form2->AcabarCues, Form2->ImpResul, Form2->grabar, Form2->BotCerrar,
                         Form2->BotImpTit})
    enBoton(b, "Form2");
  // Leaves 4 pixels for the label's own margins.
  enUnaLinea(Form2->LabelAviso->font(), txt[283], Form2->LabelAviso->width() - 4, "LabelAviso");

  // The results list: the short test's verdict lines at its larger font inside the frame,
  // every route of every pair of groups within a line and within the list.
  platform::ListBox* l = Form2->ListresCues;
  QFont grande = l->font();
  grande.setPointSize(AjusteFuente + 13);
  // The verdict lines are measured at the larger font against the list's width less 22 and 24
  // pixels.
  const int marco = l->width() - 22 - 24;
  for (int n : {124, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151})
    enUnaLinea(grande, txt[n], marco, "verdict " + std::to_string(n));
  // The two lines under the frame (the short test's list has no scroll bar).
  const int bajoElMarco = l->width() - 2 * l->frameWidth() - 24;
  // txt[125] is measured with the three leading spaces it is shown with.
  for (const QString& t : {QStringLiteral("   ") + txt[125], txt[201], txt[202]})
    enUnaLinea(grande, t, bajoElMarco, "under the verdict");
  QFont normal = l->font();
  normal.setPointSize(AjusteFuente + 11);
  const int fila = platform::AnchoDeFila(l) - 24;
  // All 13 × 13 = 169 pairs of routes are checked. Each route gets a six-space indent and is split
  // by PartirRuta. Every piece, with trailing blanks removed, must stay within kBytesLinea bytes
  // of UTF-8 and within the row's width less 24 pixels.
  for (int primero = 1; primero <= 13; ++primero)
    for (int segundo = 1; segundo <= 13; ++segundo) {
      const QString uno = QString(6, QLatin1Char(' ')) + RutaEstudios(1, primero);
      const QString dos = QString(6, QLatin1Char(' ')) + RutaEstudios(2, segundo);
      for (const QString& linea : PartirRuta(uno) + PartirRuta(dos)) {
        EXPECT_LE(platform::BytesUtf8(QuitarBlancosFinales(linea)), kBytesLinea) << linea.toStdString();
        enUnaLinea(normal, QuitarBlancosFinales(linea), fila, "route");
      }
    }
  // The mark's caption is measured with " 10.0" appended.
  enUnaLinea(normal, txt[152] + QStringLiteral(" 10.0"), fila, "mark");
}

TEST_P(TextosCortados, LasProfesiones) {
  // Starts the questionnaire first, so that LabelFrase holds its introduction when it is read.
  profe->BotCuestioClick(nullptr);
  enEtiqueta(profe->LabelFrase, profe->LabelFrase->caption(), "introduction");
  enEtiqueta(profe->LabelFrase0, profe->LabelFrase0->caption(), "LabelFrase0");
  // Both end messages are joined with single spaces, as they would be shown, and must fit the
  // sentence label.
  for (const QString& fin : {txt[637] + QLatin1Char(' ') + txt[636],
                             txt[634] + QLatin1Char(' ') + txt[635] + QLatin1Char(' ') + txt[636]})
    enEtiqueta(profe->LabelFrase, fin, "end message");
  for (int n = 1; n <= NumFrasesLargas; ++n)
    enEtiqueta(profe->LabelFrase, QuitarBlancosFinales(FrasesLargas[n]), "long sentence " + std::to_string(n));
  for (int n : {626, 639}) enEtiqueta(profe->LabelFrase0, txt[n], "LabelFrase0 " + std::to_string(n));
  // These titles are measured against the surrounding panel's width less 80 pixels, not against
  // the label's own width.
  for (int n : {629, 630}) enUnaLinea(profe->LabelTit0->font(), txt[n], profe->PanelSelTit0->width() - 80, "LabelTit0");
  for (platform::Label* e : {profe->LabelTitulo, profe->LabelActi, profe->LabelTit1, profe->Labeltit2,
                             profe->LabelTitExpli})
    enEtiqueta(e, e->caption(), e->objectName().toStdString());
  for (QPushButton* b : {profe->BotSi, profe->BotNo, profe->BotAcabar, profe->BotImp}) enBoton(b, "profe");
}

TEST_P(TextosCortados, ElDiagrama) {
  for (int paso = 0; paso <= 9; ++paso) {
    // The step is set before the explanation is shown, and each step from 0 to 9 shows explanation
    // 50 + step.
    Flomce->PasoLomce = paso;
    Flomce->MostrarExplicacion(50 + paso);
    enLista(Flomce->ListExplica, "step " + std::to_string(paso));
  }
  for (int clave = 1; clave <= 46; ++clave) {
    Flomce->MostrarInformaLista(clave);
    enLista(Flomce->ListBit, "key " + std::to_string(clave));
  }
  for (int clave = 1; clave <= 30; ++clave) {
    // Each subject key from 1 to 30 is shown with 10 as the second argument, then every item of
    // the list is measured.
    Flomce->MostrarMateriasLista(clave, 10);
    enLista(Flomce->ListBit, "subjects " + std::to_string(clave));
  }
}

TEST(PartirEnAncho, RompeEnBlancosYConservaLaSangria) {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setPixelSize(10);
  const QFontMetrics fm(f);
  // The row width is ten 'x' characters in a 10-pixel monospace font, so a row holds at most ten
  // characters. This makes the expected splits below exact: breaks fall at blanks, the leading
  // indent repeats on every row, a word longer than a row is cut at ten characters, and an empty
  // text gives one empty row.
  const int ancho = fm.horizontalAdvance(QString(10, QLatin1Char('x')));
  struct Caso {
    const char* texto;
    QStringList partes;
  };
  const Caso casos[] = {
      {"corto", {"corto"}},
      {"uno dos tres cuatro", {"uno dos", "tres", "cuatro"}},
      {"  rojo y mas rojo", {"  rojo y", "  mas rojo"}},      // every row keeps the indent
      {"abcdefghijklmno pq", {"abcdefghij", "klmno pq"}},    // a word wider than the row
      {"", {""}},
  };
  for (const Caso& c : casos) {
    const QStringList r = platform::PartirEnAncho(QString::fromLatin1(c.texto), fm, ancho);
    EXPECT_EQ(r, c.partes) << c.texto;
    // Besides the exact split, every row returned must also fit the width.
    for (const QString& p : r) EXPECT_LE(fm.horizontalAdvance(p), ancho) << c.texto;
  }
}

// The four language folders, with each case named by its value.
INSTANTIATE_TEST_SUITE_P(Idiomas, TextosCortados, ::testing::Values("cas", "catVal", "galego", "euskera"),
                         NombrePorValor());

}  // namespace
