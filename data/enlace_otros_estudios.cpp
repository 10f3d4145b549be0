/*
 * Builds, without a window, what the module menu shows besides degrees. It reads the masters page
 * as Latin-1 text split into lines, and cuts an other study's subject block at its first two
 * consecutive blank lines. It maps a clicked row of the sports and other-studies list to a
 * document, a web page, a study or nothing, and builds the information buttons' addresses from
 * WebDelFabricante().
 */
#include "data/enlace_otros_estudios.h"

#include <QFile>

#include "data/enlace_estadistica.h"

namespace {

// The education portal whose pages the sports and other-studies list opens.
constexpr char kPortalEducacion[] = "http://www.todofp.es";

// Lines 1..50 of a block are read; two blank lines in a row end what is shown.
constexpr int kLineasBloque = 50;
// Only the first 16 characters decide whether a line counts as blank, so text from column 17 on is
// ignored.
constexpr int kColumnasBlancas = 16;

// True when every character among the first 16 is a space. A shorter line made of spaces and an
// empty line both count as blank.
bool EnBlanco(const QString& linea) {
  const QString inicio = linea.left(kColumnasBlancas);
  return std::all_of(inicio.begin(), inicio.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

}  // namespace

PaginaMaster LeerMaster(const QString& ruta) {
  PaginaMaster p;
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return p;
  p.leida = true;
  QString texto = Latin1AUtf8(f.readAll());
  // CRLF pairs are replaced before lone CRs so that each pair becomes one break, not two.
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // One trailing break is dropped so that the file's last newline adds no empty line, e.g.
  // "a\nb\n" gives "a" and "b". An empty file gives no lines at all.
  if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
  if (!texto.isEmpty()) p.lineas = texto.split(QLatin1Char('\n'));
  return p;
}

QStringList BloqueOtroEstudio(int estudio) {
  QStringList lineas;
  if (estudio < 1 || estudio > qMin(NumOtrosEstudios, kMaxBloquesOtros) || !AsignaturasOtros.reservado())
    return lineas;
  const auto& bloque = (*AsignaturasOtros)[estudio];
  int ultima = kLineasBloque;
  for (int k = 2; k <= kLineasBloque; ++k)
    if (EnBlanco(bloque[k - 1]) && EnBlanco(bloque[k])) {
      ultima = k - 2;
      break;
    }
  for (int k = 1; k <= ultima; ++k) lineas.append(bloque[k]);
  return lineas;
}

DestinoOtros DestinoFilaOtros(int indice, const QString& fila) {
  DestinoOtros d;
  const QString s = fila.left(3);
  // Row 2 is tested before the text, so the third row opens the document whatever it says.
  if (indice == 2) {
    d.tipo = DestinoOtros::DocumentoDeportes;
    d.url = QStringLiteral("http://") + WebDelFabricante() + QStringLiteral("/materiales/est/DeportesCentros.pdf");
  } else if (s == QStringLiteral("   ")) {
    d.tipo = DestinoOtros::Nada;
  } else if (s == QStringLiteral("  1") || s == QStringLiteral("  2") || s == QStringLiteral("  3")) {
    static const char* const kPaginas[] = {"/cursos-superiores/", "/cursos-formacion/",
                                           "/centros/centros-estudios-no-reglados/"};
    d.tipo = DestinoOtros::Web;
    // The digit picks the page, e.g. "  2" gives kPaginas[1].
    d.url = QString::fromLatin1(kPortalEducacion) + QString::fromLatin1(kPaginas[s.at(2).digitValue() - 1]);
  } else if (indice >= 0) {
    d.tipo = DestinoOtros::Estudio;
    d.estudio = indice + 1;
  }
  return d;
}

QString RutaDocumentoDeportes() { return RutaDatos + QStringLiteral("pdf/est/DeportesCentros.pdf"); }

QString UrlAccesoUniversidad() {
  return QStringLiteral("https://") + WebDelFabricante() + QStringLiteral("/sendara/index.php?id=universidad");
}

QString UrlBecas() { return QStringLiteral("https://") + WebDelFabricante() + QStringLiteral("/sendara/index.php?id=becas"); }
