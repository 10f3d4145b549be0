// Printouts on the recording target: pages, columns, headers, bold lines, the page
// model's rectangles and the paths without a printer.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

#include "data/HardCopy.h"
#include "support/casa_nueva.h"
#include "support/entorno_falso.h"
#include "data/enlace.h"
#include "platform/printtarget.h"
#include "support/herramientas.h"
#include "support/servicios_falsos.h"

using platform::Operacion;

namespace {

const QString kTitulo = QStringLiteral("  Título del documento  ");

QString linea(int i) { return QStringLiteral("Linea %1").arg(i); }

QStringList lineas(int desde, int hasta) {
  QStringList r;
  for (int i = desde; i <= hasta; ++i) r.append(linea(i));
  return r;
}

int numero(const QString& texto) { return texto.mid(6).toInt(); }

class Impresion : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarEstadoCompartido();
    FijarDestinoImpresion(&destino);
    NombreCentro = QStringLiteral("IES Prueba (Soria)");
    txt[175] = QStringLiteral("Orientación académica");
    txt[734] = QStringLiteral("No hay ninguna impresora instalada.");
    txt[735] = QStringLiteral("¿Quiere guardar el documento como PDF?");
    txt[736] = QStringLiteral("No se ha podido imprimir:");
    txt[737] = QStringLiteral("no hay ninguna impresora disponible.");
    QImage chica(30, 50, QImage::Format_RGB32);
    chica.fill(Qt::magenta);
    for (int y = 0; y < 50; ++y)
      for (int x = 15; x < 30; ++x) chica.setPixelColor(x, y, QColor(Qt::cyan));
    *ImagenChica = chica;
  }
  void TearDown() override { ReiniciarEstadoCompartido(); }

  void llenar(int n) {
    BufferImpresion[0] = kTitulo;
    for (int i = 1; i <= n; ++i) BufferImpresion[i] = linea(i) + QStringLiteral("   ");
  }
  // The document's own lines written on a page (0: all), in drawing order.
  QList<Operacion> cuerpo(int pagina = 0) const {
    QList<Operacion> r;
    for (const Operacion& o : destino.operaciones(Operacion::TextOut, pagina))
      if (o.texto.startsWith(QStringLiteral("Linea "))) r.append(o);
    return r;
  }
  QStringList textosCuerpo(int pagina, bool ordenados = false) const {
    QList<Operacion> ops = cuerpo(pagina);
    if (ordenados)
      std::sort(ops.begin(), ops.end(), [](const Operacion& a, const Operacion& b) {
        return numero(a.texto) < numero(b.texto);
      });
    QStringList r;
    for (const Operacion& o : ops) r.append(o.texto.trimmed());
    return r;
  }
  Operacion texto(const QString& t, int pagina = 0) const {
    for (const Operacion& o : destino.operaciones(Operacion::TextOut, pagina))
      if (o.texto == t) return o;
    ADD_FAILURE() << "no text " << t.toStdString();
    return {};
  }
  // The text's width as the target measured it (600 dpi).
  static int ancho(const Operacion& o) {
    platform::RecordingCanvas m(600);
    m.setFont(o.fuente);
    return m.textWidth(o.texto);
  }

  platform::ServiciosFalsos falsos;
  platform::ConServicios con{falsos};
  platform::RecordingTarget destino{QSize(4800, 6600), 600};
};

}  // namespace

TEST_F(Impresion, TextoSinLineasImprimeLaCabecera) {
  llenar(0);
  BufferImpresion[7] = QStringLiteral("resto de otra impresión");
  ASSERT_TRUE(ImprimirTexto(*BufferImpresion, 0, false, 10));
  EXPECT_TRUE(BufferImpresion[7].isEmpty());  // lines after the document are emptied
  EXPECT_EQ(destino.documentos(), 1);
  EXPECT_EQ(destino.paginas(), 1);
  EXPECT_FALSE(destino.apaisado());
  EXPECT_EQ(destino.titulo(), QStringLiteral("el Sendara"));

  const auto rects = destino.operaciones(Operacion::Rectangle);
  ASSERT_EQ(rects.size(), 1);
  EXPECT_EQ(QRect(QPoint(rects[0].x1, rects[0].y1), QPoint(rects[0].x2, rects[0].y2)),
            QRect(QPoint(300, 60), QPoint(4380, 480)));  // 0.5, 0.1 to 7.3, 0.8 inches

  EXPECT_EQ(destino.textos(), QStringList({QStringLiteral("Orientación académica"), QString::fromLatin1(kCurso),
                                           QStringLiteral("IES Prueba (Soria)"),
                                           QStringLiteral("Título del documento")}));
  const Operacion caption = texto(QStringLiteral("Orientación académica"));
  const Operacion curso = texto(QString::fromLatin1(kCurso));
  const Operacion centro = texto(QStringLiteral("IES Prueba (Soria)"));
  const Operacion titulo = texto(QStringLiteral("Título del documento"));
  // Right-aligned at 7.25 inches, centred at 3.9, the title at 1.0.
  EXPECT_EQ(caption.x1 + ancho(caption), 4350);
  EXPECT_EQ(caption.y1, 120);
  EXPECT_EQ(curso.x1 + ancho(curso), 4350);
  EXPECT_EQ(curso.y1, 300);
  EXPECT_EQ(centro.x1, 2340 - ancho(centro) / 2);
  EXPECT_EQ(centro.y1, 120);
  EXPECT_EQ(titulo.x1, 600);
  EXPECT_EQ(titulo.y1, 300);
  for (const Operacion& o : {caption, curso, centro, titulo}) {
    EXPECT_TRUE(o.fuente.bold());
    EXPECT_EQ(o.fuente.family(), QStringLiteral("Arial"));
    EXPECT_EQ(o.colorBrocha, QColor(Qt::white));
  }
  EXPECT_EQ(caption.fuente.pointSize(), 10);
  EXPECT_EQ(centro.fuente.pointSize(), 12);
  EXPECT_EQ(titulo.fuente.pointSize(), 12);
}

TEST_F(Impresion, Tamano12Con52LineasPasaUnaLineaALaSegundaPagina) {
  llenar(52);
  ASSERT_TRUE(ImprimirTexto(*BufferImpresion, 52, true, 12));
  ASSERT_EQ(destino.paginas(), 2);
  EXPECT_EQ(textosCuerpo(1), lineas(1, 51));
  EXPECT_EQ(textosCuerpo(2), QStringList{linea(52)});
  EXPECT_EQ(destino.textos(2).size(), 1);  // no header on the second page
  EXPECT_TRUE(destino.operaciones(Operacion::Rectangle, 2).isEmpty());
  EXPECT_TRUE(destino.operaciones(Operacion::StretchDraw, 2).isEmpty());

  // Cell 5 of 50 across, rows 6 onward of 58.
  const auto p1 = cuerpo(1);
  EXPECT_EQ(QPoint(p1.first().x1, p1.first().y1), QPoint(480, 683));
  EXPECT_EQ(QPoint(p1.last().x1, p1.last().y1), QPoint(480, 6372));
  const Operacion ultima = cuerpo(2).first();
  EXPECT_EQ(QPoint(ultima.x1, ultima.y1), QPoint(480, 683));
  EXPECT_EQ(ultima.fuente.family(), QStringLiteral("Courier New"));
  EXPECT_EQ(ultima.fuente.pointSize(), 12);
  EXPECT_FALSE(ultima.fuente.bold());
  EXPECT_EQ(ultima.texto, linea(52) + QStringLiteral("   "));  // one-column lines keep their blanks
}

TEST_F(Impresion, PaginasDe51Y71LineasSinPaginaEnBlancoAlFinal) {
  struct Caso {
    int n, tam, paginas;
  };
  for (const Caso c : {Caso{51, 12, 1}, Caso{52, 12, 2}, Caso{71, 10, 1}, Caso{72, 10, 2}, Caso{142, 10, 2},
                       Caso{143, 10, 3}, Caso{100, 11, 2}}) {
    destino.limpiar();
    llenar(c.n);
    ASSERT_TRUE(ImprimirTexto(*BufferImpresion, c.n, false, c.tam));
    EXPECT_EQ(destino.paginas(), c.paginas) << c.n << " lines at size " << c.tam;
    EXPECT_EQ(cuerpo(destino.paginas()).isEmpty(), false) << c.n;
  }
}

TEST_F(Impresion, ColumnasConMenosDe75LineasEsUnaColumnaCourier10) {
  llenar(74);
  ASSERT_TRUE(ImprimirColumnas(*BufferImpresion, 74, false));
  EXPECT_FALSE(destino.apaisado());
  EXPECT_EQ(destino.paginas(), 2);  // 71 + 3
  const auto ops = cuerpo();
  ASSERT_EQ(ops.size(), 74);
  for (const Operacion& o : ops) {
    EXPECT_EQ(o.fuente.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(o.fuente.pointSize(), 10);
    EXPECT_EQ(o.x1, 480);
  }
}

TEST_F(Impresion, ColumnasCon75LineasUnaPaginaApaisadaDeTresColumnas) {
  struct Caso {
    bool mono;
    QString fuente;
    int x[3];
  };
  // Cells 2, 50 and 100 of 150, or 4, 44 and 86 of 130, across 6600 landscape pixels.
  for (const Caso& c : {Caso{true, QStringLiteral("Courier New"), {88, 2200, 4400}},
                        Caso{false, QStringLiteral("Arial"), {203, 2234, 4366}}}) {
    destino.limpiar();
    llenar(75);
    ASSERT_TRUE(ImprimirColumnas(*BufferImpresion, 75, c.mono));
    EXPECT_TRUE(destino.apaisado());
    EXPECT_EQ(destino.paginas(), 1);
    EXPECT_EQ(textosCuerpo(1, true), lineas(1, 75));
    // Rows 6 to 30 of 33: 25 rows a column.
    for (int k = 0; k < 3; ++k) {
      const Operacion primera = texto(linea(1 + 25 * k));
      const Operacion ultima = texto(linea(25 + 25 * k));
      EXPECT_EQ(QPoint(primera.x1, primera.y1), QPoint(c.x[k], 873)) << c.fuente.toStdString() << k;
      EXPECT_EQ(QPoint(ultima.x1, ultima.y1), QPoint(c.x[k], 4364)) << c.fuente.toStdString() << k;
      EXPECT_EQ(primera.texto, linea(1 + 25 * k));  // trailing blanks removed
      EXPECT_EQ(primera.fuente.family(), c.fuente);
      EXPECT_EQ(primera.fuente.pointSize(), 8);
    }
    // The page-number circle right of the band stays empty on a single page.
    const auto elipses = destino.operaciones(Operacion::Ellipse);
    ASSERT_EQ(elipses.size(), 1);
    EXPECT_EQ(QRect(QPoint(elipses[0].x1, elipses[0].y1), QPoint(elipses[0].x2, elipses[0].y2)),
              QRect(QPoint(6240, 60), QPoint(6660, 480)));
    bool numeroVacio = false;
    for (const Operacion& o : destino.operaciones(Operacion::TextOut))
      if (o.x1 == 6420 && o.y1 == 180) numeroVacio = o.texto.isEmpty() && o.fuente.pointSize() == 16;
    EXPECT_TRUE(numeroVacio);
    const Operacion titulo = texto(kTitulo);  // the column header keeps the title as it stands
    EXPECT_EQ(titulo.fuente.pointSize(), 11);
  }
}

// A line wider than its column goes on under it in the same column, indented, bold as
// its line; no printed piece reaches the next column, in either face.
TEST_F(Impresion, UnaLineaLargaSeParteDentroDeSuColumna) {
  for (const bool mono : {true, false}) {
    SCOPED_TRACE(mono);
    destino.limpiar();
    llenar(75);
    // Within the 65 characters a buffer line keeps, and wider than either column.
    const QString larga = QStringLiteral("Linea 3") + QStringLiteral(" MMMMMMMMM").repeated(5);
    BufferImpresion[3] = larga;
    ASSERT_TRUE(MarcarNegrita(3));
    ASSERT_TRUE(ImprimirColumnas(*BufferImpresion, 75, mono));
    // The first column, top to bottom.
    const int primera = mono ? 88 : 203;
    QList<Operacion> ops;
    for (const Operacion& o : destino.operaciones(Operacion::TextOut))
      if (o.x1 == primera && o.y1 > 600 && !o.texto.isEmpty()) ops.append(o);
    std::sort(ops.begin(), ops.end(), [](const Operacion& a, const Operacion& b) { return a.y1 < b.y1; });
    // Lines 1-3 open the first column; the pieces of line 3 follow, then line 4.
    ASSERT_GE(ops.size(), 6);
    EXPECT_EQ(ops.at(2).texto.left(8), QStringLiteral("Linea 3 "));
    QString unida = ops.at(2).texto;
    int k = 3;
    for (; k < ops.size() && ops.at(k).texto.startsWith(QStringLiteral("  ")); ++k) {
      EXPECT_TRUE(ops.at(k).fuente.bold());
      unida += QLatin1Char(' ') + ops.at(k).texto.trimmed();
    }
    EXPECT_GT(k, 3);  // it was wrapped
    EXPECT_EQ(unida, larga);
    EXPECT_EQ(ops.at(k).texto, linea(4));
    EXPECT_FALSE(ops.at(k).fuente.bold());
    // Every piece ends before the second column begins.
    const int segunda = mono ? 2200 : 2234;
    platform::Canvas& c = destino.canvas();
    for (int i = 2; i < k; ++i) {
      c.font() = ops.at(i).fuente;
      EXPECT_LT(ops.at(i).x1 + c.textWidth(ops.at(i).texto), segunda) << ops.at(i).texto.toStdString();
    }
  }
}

// A paragraph laid into several buffer lines, each after the first marked as going on the
// one before, is broken once, at its column: every printed piece is as full as the column
// lets it be, and no piece is a word left over from a buffer line.
TEST_F(Impresion, UnParrafoEnVariasLineasSeParteUnaSolaVez) {
  const QString parrafo = QString::fromUtf8(
      "Anatomía, fisiología, bioquímica, farmacología, patología médica y quirúrgica y prácticas clínicas "
      "en hospitales y centros de salud, con rotaciones por las especialidades.");
  llenar(80);
  // Broken at 57 characters (a blank), as a 65-byte buffer line breaks it.
  const QStringList trozos = {parrafo.left(57), parrafo.mid(58, 56), parrafo.mid(115)};
  ASSERT_EQ(trozos.join(' '), parrafo);
  for (int k = 0; k < 3; ++k) BufferImpresion[3 + k] = trozos[k];
  ASSERT_TRUE(ImprimirColumnas(*BufferImpresion, 80, true, {4, 5}));
  QList<Operacion> ops;
  for (const Operacion& o : destino.operaciones(Operacion::TextOut))
    if (o.x1 == 88 && o.y1 > 600 && !o.texto.isEmpty()) ops.append(o);
  std::sort(ops.begin(), ops.end(), [](const Operacion& a, const Operacion& b) { return a.y1 < b.y1; });
  ASSERT_GE(ops.size(), 6);
  ASSERT_TRUE(ops.at(2).texto.startsWith(QStringLiteral("Anatomía")));
  QStringList piezas{ops.at(2).texto};
  for (int k = 3; k < ops.size() && ops.at(k).texto.startsWith(QStringLiteral("  ")); ++k) piezas << ops.at(k).texto;
  EXPECT_EQ(ops.at(2 + piezas.size()).texto, linea(6));  // the next buffer line follows
  QStringList palabras;
  for (const QString& p : piezas) palabras << p.trimmed();
  EXPECT_EQ(palabras.join(' '), parrafo);
  // Each piece ends where the next word would not fit the column: 47 of the 48 cells
  // from the first column's start to the second's.
  platform::Canvas& c = destino.canvas();
  c.font() = ops.at(2).fuente;
  const int ancho = (2200 - 88) * 47 / 48;
  for (qsizetype k = 0; k + 1 < piezas.size(); ++k) {
    const QString siguiente = piezas[k + 1].trimmed().section(QLatin1Char(' '), 0, 0);
    EXPECT_GT(c.textWidth(piezas[k] + QLatin1Char(' ') + siguiente), ancho) << piezas[k].toStdString();
  }
  EXPECT_LT(piezas.size(), 5);
}

TEST_F(Impresion, Columnas151MonoespaciadasEnDosPaginasNumeradas) {
  llenar(151);
  ASSERT_TRUE(ImprimirColumnas(*BufferImpresion, 151, true));
  ASSERT_EQ(destino.paginas(), 2);
  EXPECT_EQ(textosCuerpo(1, true), lineas(1, 150));
  EXPECT_EQ(textosCuerpo(2), QStringList{linea(151)});
  EXPECT_EQ(destino.operaciones(Operacion::Rectangle, 2).size(), 1);  // the header again
  EXPECT_EQ(texto(QStringLiteral("1"), 1).y1, 180);
  EXPECT_EQ(texto(QStringLiteral("2"), 2).x1, 6420);  // 10.7 inches
}

TEST_F(Impresion, Columnas151ProporcionalesEnBloquesDe38) {
  llenar(151);
  ASSERT_TRUE(ImprimirColumnas(*BufferImpresion, 151, false));
  ASSERT_EQ(destino.paginas(), 2);
  EXPECT_EQ(textosCuerpo(1, true), lineas(1, 114));
  EXPECT_EQ(textosCuerpo(2, true), lineas(115, 151));
  EXPECT_EQ(texto(linea(115), 2).y1, 626);  // row 6 of 46
}

TEST_F(Impresion, NegritaEnCualquierColumnaYLuegoSeBorra) {
  llenar(75);
  for (int l : {3, 40, 70}) ASSERT_TRUE(MarcarNegrita(l));
  ASSERT_TRUE(ImprimirColumnas(*BufferImpresion, 75, true));
  for (const Operacion& o : cuerpo()) {
    const int n = numero(o.texto);
    EXPECT_EQ(o.fuente.bold(), n == 3 || n == 40 || n == 70) << n;
  }
  EXPECT_EQ(NumLineasNegrita, 0);

  destino.limpiar();
  llenar(5);
  ASSERT_TRUE(MarcarNegrita(2));
  ASSERT_TRUE(ImprimirTexto(*BufferImpresion, 5, false, 10));
  for (const Operacion& o : cuerpo()) EXPECT_EQ(o.fuente.bold(), numero(o.texto) == 2) << o.texto.toStdString();
  EXPECT_EQ(NumLineasNegrita, 0);

  destino.limpiar();  // the next printout has no bold lines
  ASSERT_TRUE(ImprimirTexto(*BufferImpresion, 5, false, 10));
  for (const Operacion& o : cuerpo()) EXPECT_FALSE(o.fuente.bold());
}

TEST_F(Impresion, RectanguloDeLaImagenTalComoSeCalcula) {
  llenar(1);
  ASSERT_TRUE(ImprimirTexto(*BufferImpresion, 1, false, 10));
  auto imgs = destino.operaciones(Operacion::StretchDraw);
  ASSERT_EQ(imgs.size(), 1);
  // 4800 x 0.8 / 14, 6600 x 0.13 / 8, 4800 x 0.99 / 23, 6600 x 0.66 / 9: right before left.
  EXPECT_EQ(QList<int>({imgs[0].x1, imgs[0].y1, imgs[0].x2, imgs[0].y2}), QList<int>({274, 107, 207, 484}));
  EXPECT_EQ(imgs[0].tamImagen, QSize(30, 50));

  destino.limpiar();
  llenar(80);
  ASSERT_TRUE(ImprimirColumnas(*BufferImpresion, 80, true));
  imgs = destino.operaciones(Operacion::StretchDraw);
  ASSERT_EQ(imgs.size(), 1);
  EXPECT_EQ(QList<int>({imgs[0].x1, imgs[0].y1, imgs[0].x2, imgs[0].y2}), QList<int>({283, 78, 273, 363}));

  // The page model on its own.
  HardCopy::SetupPage(destino, 10, 10, 2.0);
  EXPECT_EQ(HardCopy::PixelsPerUnitX, 300.0);
  EXPECT_EQ(HardCopy::ToDevice(1.0, 0.5), (HardCopy::Punto{300, 150}));
  HardCopy::MoveToCell(3, 7);
  EXPECT_EQ(QPoint(HardCopy::PenX, HardCopy::PenY), QPoint(1980, 3360));  // 3 x 6600 / 10, 7 x 4800 / 10
}

// Every printout's header picture lies on its page, no nearer the page's top edge than the
// header's frame: a printer cuts what is drawn on the printable page's very edge.
TEST_F(Impresion, LaImagenDeLaCabeceraQuedaDentroDeLaPagina) {
  struct Caso {
    const char* que;
    int n;
    bool columnas;
  };
  for (const Caso& c : {Caso{"one column, one page", 5, false}, Caso{"one column, two pages", 80, false},
                        Caso{"short list in one column", 20, true}, Caso{"columns, one page", 100, true},
                        Caso{"columns, three pages", 400, true}}) {
    SCOPED_TRACE(c.que);
    destino.limpiar();
    llenar(c.n);
    ASSERT_TRUE(c.columnas ? ImprimirColumnas(*BufferImpresion, c.n, true)
                           : ImprimirTexto(*BufferImpresion, c.n, false, 12));
    const QRect pagina(QPoint(0, 0), destino.pagePx());
    const auto imagenes = destino.operaciones(Operacion::StretchDraw);
    const auto marcos = destino.operaciones(Operacion::Rectangle);
    ASSERT_FALSE(imagenes.isEmpty());
    ASSERT_EQ(imagenes.size(), marcos.size());  // one picture in each header
    for (int k = 0; k < imagenes.size(); ++k) {
      const Operacion& o = imagenes[k];
      const QRect r = QRect(QPoint(o.x1, o.y1), QPoint(o.x2, o.y2)).normalized();
      EXPECT_TRUE(pagina.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
      EXPECT_GE(r.top(), marcos[k].y1) << "the picture rises above its frame toward the page edge";
      EXPECT_GT(r.width(), 0);
      EXPECT_GT(r.height(), 0);
    }
  }
}

// A title wider than its place in the header is printed whole, smaller or on two lines,
// inside the band and clear of the course and the centre's name; the whole title comes
// from the caller when line 0 holds only its first 65 bytes.
TEST_F(Impresion, UnTituloLargoCabeEnLaCabeceraSinTaparElCurso) {
  const QString gallego = QString::fromUtf8(
      "Técnico Superior en Desenvolvemento de Aplicacións Multiplataforma en Rede (FP de Grao Superior)");
  struct Caso {
    const char* que;
    QString titulo;
    bool columnas, mono;
    int lineas;       // printed lines of the title
    bool completo;    // every character printed (no ellipsis)
  };
  const Caso casos[] = {
      {"a little too wide: smaller, one line", QString::fromUtf8("Técnico Superior en Administración y Finanzas de la Empresa Privada Local"),
       false, false, 1, true},
      {"Galician dossier in one column", gallego, false, true, 2, true},
      {"Galician dossier in columns", gallego + QStringLiteral(" ") + gallego, true, true, 2, true},
      {"a word wider than the band", QString(300, QLatin1Char('x')), false, true, 2, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    destino.limpiar();
    llenar(c.columnas ? 80 : 3);
    BufferImpresion[0] = c.titulo;
    ASSERT_GT(platform::BytesUtf8(c.titulo), 65);
    ASSERT_NE(BufferImpresion[0].str(), c.titulo);
    ASSERT_TRUE(c.columnas ? ImprimirColumnas(*BufferImpresion, 80, c.mono, {}, c.titulo)
                           : ImprimirTexto(*BufferImpresion, 3, c.mono, 12, c.titulo));
    const auto rects = destino.operaciones(Operacion::Rectangle, 1);
    ASSERT_FALSE(rects.isEmpty());
    const QRect banda(QPoint(rects[0].x1, rects[0].y1), QPoint(rects[0].x2, rects[0].y2));
    auto caja = [](const Operacion& o) {
      platform::RecordingCanvas m(600);
      m.setFont(o.fuente);
      return QRect(o.x1, o.y1, m.textWidth(o.texto), m.textHeight(o.texto));
    };
    const QRect curso = caja(texto(QString::fromLatin1(kCurso), 1));
    const QRect centro = caja(texto(NombreCentro, 1));
    QList<Operacion> titulo;
    for (const Operacion& o : destino.operaciones(Operacion::TextOut, 1))
      if (!o.texto.isEmpty() && !o.texto.startsWith(QStringLiteral("Linea ")) && o.texto != txt[175] &&
          o.texto != QString::fromLatin1(kCurso) && o.texto != NombreCentro)
        titulo << o;
    ASSERT_EQ(titulo.size(), c.lineas);
    QStringList partes;
    for (const Operacion& o : titulo) {
      partes << o.texto;
      const QRect r = caja(o);
      EXPECT_EQ(r.left(), banda.left() + 300);  // 0.5 inches inside the band
      EXPECT_TRUE(banda.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
      EXPECT_LT(r.right(), curso.left()) << "over the course";
      EXPECT_FALSE(r.intersects(centro)) << "over the centre's name";
      EXPECT_TRUE(o.fuente.bold());
      EXPECT_GE(o.fuente.pointSize(), 6);
      EXPECT_EQ(o.fuente.family(), c.mono ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
    }
    if (c.completo) {
      EXPECT_EQ(partes.join(QLatin1Char(' ')), c.titulo);
      if (c.lineas == 1) EXPECT_LT(titulo[0].fuente.pointSize(), 12);  // smaller rather than on two lines
    } else {
      EXPECT_TRUE(partes.last().endsWith(QChar(0x2026)));
    }
    if (c.lineas == 2) EXPECT_LT(caja(titulo[0]).bottom(), caja(titulo[1]).top());
  }
}

TEST_F(Impresion, LosConstructoresParanEn1500LineasY200Negritas) {
  int ultima = 1498;
  EXPECT_TRUE(AnadirLineaImpresion(*BufferImpresion, ultima, QStringLiteral("a")));
  EXPECT_TRUE(AnadirLineaImpresion(*BufferImpresion, ultima, QStringLiteral("b")));
  EXPECT_FALSE(AnadirLineaImpresion(*BufferImpresion, ultima, QStringLiteral("c")));
  EXPECT_EQ(ultima, 1500);
  EXPECT_EQ(BufferImpresion[1500], QStringLiteral("b"));

  // Lines keep at most 65 characters, accented or not; the rest goes on in the next line.
  int otra = 0;
  ASSERT_TRUE(AnadirLineaImpresion(*BufferImpresion2, otra, QString(64, QLatin1Char('a')) + QStringLiteral("ñb")));
  EXPECT_EQ(otra, 2);
  EXPECT_EQ(BufferImpresion2[1], QString(64, QLatin1Char('a')) + QStringLiteral("ñ"));
  EXPECT_EQ(BufferImpresion2[2], QStringLiteral("b"));

  for (int i = 1; i <= 200; ++i) ASSERT_TRUE(MarcarNegrita(i));
  EXPECT_FALSE(MarcarNegrita(201));
  EXPECT_EQ(NumLineasNegrita, 200);

  // A count past the buffer prints what the buffer holds.
  llenar(1500);
  ASSERT_TRUE(ImprimirColumnas(*BufferImpresion, 5000, false));
  EXPECT_EQ(destino.paginas(), 10);
  EXPECT_EQ(cuerpo().size(), 1500);
  EXPECT_EQ(NumLineasNegrita, 0);
}

// A text longer than a line goes on in the next lines, broken at the last blank that lets
// the line fit: a blank just past the 65th character counts (the 65 characters before it
// fit whole), characters count, not bytes, and the blanks of the break are dropped.
TEST_F(Impresion, UnTextoLargoSeParteEnElUltimoBlancoQueCabe) {
  const QString l65 = QStringLiteral("Los ciclos de grado superior dan acceso directo a la universidad.");
  // 65 characters in 68 bytes.
  const QString acentos65 = QStringLiteral("Màster: títol oficial de postgrau, que es cursa després del grau.");
  const QString l64 = QStringLiteral("Acceso: con un título de grado o equivalente, y en algunos casos");
  ASSERT_EQ(l65.size(), 65);
  ASSERT_EQ(acentos65.size(), 65);
  ASSERT_EQ(l64.size(), 64);
  struct Caso {
    const char* que;
    QString texto;
    QStringList lineas;
  };
  const Caso casos[] = {
      {"a blank as the 66th character", l65 + QStringLiteral(" Sin prueba."), {l65, QStringLiteral("Sin prueba.")}},
      {"65 accented characters, then a blank", acentos65 + QStringLiteral(" Accés directe."),
       {acentos65, QStringLiteral("Accés directe.")}},
      {"several blanks after the 65th character", l65 + QStringLiteral("   Sin prueba."),
       {l65, QStringLiteral("Sin prueba.")}},
      {"a blank as the 65th character", l64 + QStringLiteral(" concretos."), {l64, QStringLiteral("concretos.")}},
      {"blanks as the 65th to 67th characters", l64 + QStringLiteral("   con prueba propia."),
       {l64, QStringLiteral("con prueba propia.")}},
      {"a word across the 65th character",
       QStringLiteral("Los ciclos de grado superior dan acceso directo a las universidades públicas."),
       {QStringLiteral("Los ciclos de grado superior dan acceso directo a las"),
        QStringLiteral("universidades públicas.")}},
      {"a word longer than a line", QString(70, QChar(0xf1)), {QString(65, QChar(0xf1)), QString(5, QChar(0xf1))}},
      {"three lines, each break a blank as the 66th character",
       l65 + QLatin1Char(' ') + acentos65 + QStringLiteral(" Fin."),
       {l65, acentos65, QStringLiteral("Fin.")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(PartirLineaImpresion(c.texto), c.lineas);
    int ultima = 0;
    ASSERT_TRUE(AnadirLineaImpresion(*BufferImpresion2, ultima, c.texto));
    ASSERT_EQ(ultima, c.lineas.size());
    for (int i = 1; i <= ultima; ++i) EXPECT_EQ(BufferImpresion2[i].str(), c.lineas[i - 1]) << "line " << i;
  }
}

TEST_F(Impresion, UnDocumentoRechazadoAvisaYNoCuentaComoImpreso) {
  destino.aceptarInicio = false;
  llenar(80);
  MarcarNegrita(1);
  EXPECT_FALSE(ImprimirTexto(*BufferImpresion, 3, false, 10));
  EXPECT_FALSE(ImprimirColumnas(*BufferImpresion, 80, true));
  EXPECT_EQ(falsos.mensajes.size(), 2);
  EXPECT_EQ(NumLineasNegrita, 0);
  EXPECT_EQ(destino.documentos(), 0);
}

TEST_F(Impresion, DialogoDeImpresion) {
  // With a printer: the print dialog decides.
  falsos.confirmarImpresion = false;
  EXPECT_FALSE(EjecutarDialogoImpresion());
  falsos.confirmarImpresion = true;
  EXPECT_TRUE(EjecutarDialogoImpresion());
  EXPECT_EQ(falsos.dialogosImpresion, 2);

  // Without one: the pupil is asked in the shared dialog, in the interface's captions,
  // and may save a PDF instead; with no dialog to ask in, the answer is no.
  falsos.impresoraInstalada = false;
  EXPECT_FALSE(EjecutarDialogoImpresion());
  EXPECT_TRUE(falsos.dialogosPdf.isEmpty());
  EntornoFalso entorno;
  entorno.respuestas = {platform::mrCancel, platform::mrYes, platform::mrYes};
  EXPECT_FALSE(EjecutarDialogoImpresion());
  EXPECT_EQ(entorno.preguntas, QStringList{txt[734] + QStringLiteral("\n") + txt[735]});
  EXPECT_TRUE(falsos.preguntas.isEmpty());
  EXPECT_TRUE(falsos.dialogosPdf.isEmpty());
  EXPECT_FALSE(EjecutarDialogoImpresion());  // save dialog cancelled
  EXPECT_EQ(falsos.dialogosPdf.size(), 1);

  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("impresion.pdf"));
  falsos.rutaPdf = ruta;
  FijarDestinoImpresion(nullptr);
  ASSERT_TRUE(EjecutarDialogoImpresion());
  llenar(10);
  ASSERT_TRUE(ImprimirTexto(*BufferImpresion, 10, false, 12));
  QFile pdf(ruta);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
}

// The PDF save dialog opens where the text files are saved: the documents folder, or the
// home folder while a fresh account has none.
TEST_F(Impresion, ElPdfSeOfreceEnLosDocumentosOLaCarpetaPersonal) {
  const CasaNueva casa;
  falsos.impresoraInstalada = false;
  EntornoFalso entorno;
  entorno.respuestas = {platform::mrYes, platform::mrYes};
  EXPECT_FALSE(EjecutarDialogoImpresion());
  ASSERT_TRUE(QDir().mkpath(casa.documentos()));
  EXPECT_FALSE(EjecutarDialogoImpresion());
  EXPECT_EQ(falsos.carpetasPdf, QStringList({casa.ruta(), casa.documentos()}));
}

// A print button's one call: nothing reaches the target before the dialog says yes, and
// what it prints is laid out as asked.
TEST_F(Impresion, ImprimirPasaPorElDialogoYDisponeComoSePide) {
  llenar(80);
  falsos.confirmarImpresion = false;
  EXPECT_FALSE(Imprimir(Impreso::Columna(*BufferImpresion, 80, false, 12)));
  EXPECT_EQ(falsos.dialogosImpresion, 1);
  EXPECT_EQ(destino.documentos(), 0);

  falsos.confirmarImpresion = true;
  ASSERT_TRUE(Imprimir(Impreso::Columna(*BufferImpresion, 80, false, 12)));
  EXPECT_EQ(falsos.dialogosImpresion, 2);
  EXPECT_FALSE(destino.apaisado());
  ASSERT_EQ(cuerpo().size(), 80);
  for (const Operacion& o : cuerpo()) {
    EXPECT_EQ(o.fuente.family(), QStringLiteral("Arial"));
    EXPECT_EQ(o.fuente.pointSize(), 12);
  }

  destino.limpiar();
  llenar(80);
  ASSERT_TRUE(Imprimir(Impreso::Columnas(*BufferImpresion, 80, true)));
  EXPECT_TRUE(destino.apaisado());
  EXPECT_EQ(cuerpo().size(), 80);
  EXPECT_EQ(cuerpo().first().fuente.family(), QStringLiteral("Courier New"));

  // A document that cannot start is told and is not printed.
  destino.aceptarInicio = false;
  EXPECT_FALSE(Imprimir(Impreso::Columna(*BufferImpresion, 3, true, 10)));
  EXPECT_EQ(falsos.mensajes.size(), 1);
}

// The further document of one printout: with a printer it goes where the one before went,
// without asking again; without one it asks for a PDF file of its own.
TEST_F(Impresion, ElSegundoDocumentoSoloPreguntaSinImpresora) {
  llenar(10);
  falsos.confirmarImpresion = false;  // a dialog now would refuse
  ASSERT_TRUE(Imprimir(Impreso::Columna(*BufferImpresion, 10, true, 12), Dialogo::SoloSinImpresora));
  EXPECT_EQ(falsos.dialogosImpresion, 0);
  EXPECT_EQ(destino.documentos(), 1);

  falsos.impresoraInstalada = false;
  EntornoFalso entorno;
  entorno.respuestas = {platform::mrNo};
  EXPECT_FALSE(Imprimir(Impreso::Columnas(*BufferImpresion, 10, false), Dialogo::SoloSinImpresora));
  EXPECT_EQ(entorno.preguntas, QStringList{txt[734] + QStringLiteral("\n") + txt[735]});
  EXPECT_EQ(destino.documentos(), 1);
}

TEST_F(Impresion, SinColaDeImpresionLaImpresoraDelSistemaAvisa) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a print queue exists here";
  FijarDestinoImpresion(nullptr);
  llenar(3);
  EXPECT_FALSE(ImprimirTexto(*BufferImpresion, 3, false, 10));
  ASSERT_EQ(falsos.mensajes.size(), 1);
  EXPECT_EQ(falsos.mensajes[0], txt[736] + QStringLiteral(" ") + txt[737]);
}

// ---------------------------------------------------------------------------
// End to end: PDF files read back with poppler.

namespace {

std::optional<QString> poppler(const QString& programa, const QStringList& args) {
  const QString ruta = QStandardPaths::findExecutable(programa);
  if (ruta.isEmpty()) return std::nullopt;
  QProcess p;
  p.start(ruta, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString campo(const QString& info, const QString& nombre) {
  const QRegularExpression re(QStringLiteral("^%1:\\s+(.*)$").arg(nombre), QRegularExpression::MultilineOption);
  return re.match(info).captured(1).trimmed();
}

bool tieneLinea(const QString& pagina, int i) {
  return pagina.contains(QRegularExpression(QStringLiteral("\\bLinea %1\\b").arg(i)));
}

}  // namespace

TEST_F(Impresion, PdfDeColumnasYDeTexto) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    SALTAR_SIN_HERRAMIENTA("poppler-utils missing");
  QTemporaryDir dir;

  const QString columnas = dir.filePath(QStringLiteral("columnas.pdf"));
  {
    platform::PdfTarget pdf(columnas);
    FijarDestinoImpresion(&pdf);
    llenar(151);
    ASSERT_TRUE(ImprimirColumnas(*BufferImpresion, 151, true));
  }
  const QString info = *poppler(QStringLiteral("pdfinfo"), {columnas});
  EXPECT_EQ(campo(info, QStringLiteral("Pages")), QStringLiteral("2"));
  EXPECT_EQ(campo(info, QStringLiteral("Title")), QStringLiteral("el Sendara"));
  EXPECT_TRUE(campo(info, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")))
      << campo(info, QStringLiteral("Page size")).toStdString();
  const QStringList paginas =
      poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), columnas, QStringLiteral("-")})->split('\f');
  ASSERT_GE(paginas.size(), 2);
  for (int i : {1, 50, 51, 100, 101, 150}) EXPECT_TRUE(tieneLinea(paginas[0], i)) << i;
  EXPECT_FALSE(tieneLinea(paginas[0], 151));
  EXPECT_TRUE(tieneLinea(paginas[1], 151));
  EXPECT_TRUE(paginas[0].contains(QStringLiteral("Título del documento")));
  EXPECT_TRUE(paginas[0].contains(QString::fromLatin1(kCurso)));
  EXPECT_TRUE(paginas[0].contains(QStringLiteral("IES Prueba (Soria)")));
  // Three columns side by side: lines 1, 51 and 101 share a text line.
  const QStringList filas = paginas[0].split('\n');
  EXPECT_TRUE(std::any_of(filas.begin(), filas.end(), [](const QString& f) {
    return tieneLinea(f, 1) && tieneLinea(f, 51) && tieneLinea(f, 101);
  }));

  const QString texto = dir.filePath(QStringLiteral("texto.pdf"));
  {
    platform::PdfTarget pdf(texto);
    FijarDestinoImpresion(&pdf);
    llenar(52);
    ASSERT_TRUE(ImprimirTexto(*BufferImpresion, 52, false, 12));
  }
  // The header picture (left half magenta, right half cyan) comes out mirrored.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) SALTAR_SIN_HERRAMIENTA("poppler-utils missing");
  poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                                       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                       QStringLiteral("-png"), texto, dir.filePath(QStringLiteral("p"))});
  QImage pagina(dir.filePath(QStringLiteral("p-1.png")));
  ASSERT_FALSE(pagina.isNull());
  double xMagenta = 0, xCian = 0;
  int nMagenta = 0, nCian = 0;
  for (int y = 0; y < pagina.height() / 8; ++y)
    for (int x = 0; x < pagina.width() / 4; ++x) {
      const QColor c = pagina.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 60 && c.blue() > 200) xMagenta += x, ++nMagenta;
      if (c.red() < 60 && c.green() > 200 && c.blue() > 200) xCian += x, ++nCian;
    }
  ASSERT_GT(nMagenta, 10);
  ASSERT_GT(nCian, 10);
  EXPECT_GT(xMagenta / nMagenta, xCian / nCian);
  // The picture's first row lies inside the header band, below the frame's top line.
  int marco = -1, arribaImagen = -1;
  for (int y = 0; y < pagina.height() / 8 && (marco < 0 || arribaImagen < 0); ++y) {
    int oscuros = 0;
    bool imagen = false;
    for (int x = 0; x < pagina.width(); ++x) {
      const QColor c = pagina.pixelColor(x, y);
      if (c.lightness() < 100 && c.saturation() < 40) ++oscuros;
      if (c.saturation() > 150) imagen = true;
    }
    if (marco < 0 && oscuros > pagina.width() / 2) marco = y;
    if (arribaImagen < 0 && imagen) arribaImagen = y;
  }
  ASSERT_GE(marco, 0);
  EXPECT_GT(arribaImagen, marco);
  const QString info2 = *poppler(QStringLiteral("pdfinfo"), {texto});
  EXPECT_EQ(campo(info2, QStringLiteral("Pages")), QStringLiteral("2"));
  EXPECT_TRUE(campo(info2, QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 842")));
  const QStringList paginas2 =
      poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), texto, QStringLiteral("-")})->split('\f');
  ASSERT_GE(paginas2.size(), 2);
  EXPECT_TRUE(tieneLinea(paginas2[0], 51));
  EXPECT_FALSE(tieneLinea(paginas2[0], 52));
  EXPECT_TRUE(tieneLinea(paginas2[1], 52));
  EXPECT_FALSE(paginas2[1].contains(QString::fromLatin1(kCurso)));
}
