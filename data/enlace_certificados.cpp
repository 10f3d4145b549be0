// The professional certificate tables and their lookups.

#include "data/enlace_certificados.h"

#include "data/enlace_impresion.h"

using platform::CopyPas;
using platform::CortarBytes;

// Counts of the entries kept after the nine header lines are dropped. The loader sets them, and
// every lookup treats an index above them as having no line.
int NumLineasCertifica = 0;
int NumLineasCertificah = 0;
Tabla<TGrupoCert, 1, kGruposCert> GruposFamiliaCert;
Tabla<Texto<30>, 1, kRequisitosCert> RequisitosCert;

namespace {

constexpr int kLineasCabecera = 9;  // groups in certifica, requirement kinds in certificah

// Moves entries cabecera + 1 .. cuenta down to 1 .. cuenta - cabecera; the new count.
template <class TablaLineas>
int QuitarCabecera(TablaLineas& tabla, int cuenta) {
  // Copying upward from the lowest index lets the shift work in place: with cuenta 12, entries 10,
  // 11 and 12 land on 1, 2 and 3, and each source is read before anything is written over it.
  for (int i = kLineasCabecera + 1; i <= cuenta; ++i) tabla[i - kLineasCabecera] = tabla[i].str();
  // A file of nine lines or fewer leaves no entries.
  return qMax(0, cuenta - kLineasCabecera);
}

QString LineaCertifica(int L) { return L >= 1 && L <= NumLineasCertifica ? LineasCertifica[L].str() : QString(); }

// The code at position k (1..3) of a certificah line; a line that ends before it is blank
// there, as a fixed-width line would be.
QChar CodigoEn(const QString& linea, int k) { return k <= linea.size() ? linea.at(k - 1) : QLatin1Char(' '); }

// Requirement kind j matches code c when c is the first character of its line.
bool Coincide(int j, QChar c) {
  const QString r = RequisitosCert[j].str();
  return !r.isEmpty() && r.at(0) == c;
}

// The shown text of requirement kind j: its line without the code, at most 28 bytes.
QString TextoRequisito(int j) { return CortarBytes(RequisitosCert[j].str().mid(1), 28); }

}  // namespace

void CargarCertificados() {
  int cuenta = 0;
  // Each file's count starts again at 0, so its lines are read from entry 1.
  LeerFicheroLineas(RutaDatos + CarpetaIdioma + QStringLiteral("certifica"), *LineasCertifica, cuenta, AnchoTitulos);
  NumLineasCertifica = cuenta;
  cuenta = 0;
  LeerLineas90(RutaDatos + CarpetaIdioma + QStringLiteral("certificah"), *LineasCertificah, cuenta);
  NumLineasCertificah = cuenta;

  // The requirement kinds come from the header lines, so they must be taken before QuitarCabecera
  // shifts those lines away. Done the other way round, certificate lines would be loaded as kinds.
  // A kind with no file line stays blank.
  for (int i = 1; i <= kRequisitosCert; ++i)
    RequisitosCert[i] = i <= NumLineasCertificah ? LineasCertificah[i].str() : QString();
  NumLineasCertificah = QuitarCabecera(*LineasCertificah, NumLineasCertificah);

  // The same order applies to the groups: characters 1 to 8 of a header line are the group's
  // family codes, and the rest, from character 9, is its name.
  for (int i = 1; i <= kGruposCert; ++i) {
    const QString l = i <= NumLineasCertifica ? LineasCertifica[i].str() : QString();
    GruposFamiliaCert[i].codigos = CopyPas(l, 1, 8);
    GruposFamiliaCert[i].nombre = CopyPas(l, 9, AnchoTitulos);
  }
  NumLineasCertifica = QuitarCabecera(*LineasCertifica, NumLineasCertifica);
}

void ReiniciarCertificados() {
  NumLineasCertifica = NumLineasCertificah = 0;
  GruposFamiliaCert.vaciar();
  RequisitosCert.vaciar();
}

QString LineaCertificah(int L) {
  return L >= 1 && L <= NumLineasCertificah ? LineasCertificah[L].str() : QString();
}

QStringList RequisitosDeEntrada(int L) {
  QStringList r;
  if (L < 1 || L > NumLineasCertificah) return r;
  const QString c = LineasCertificah[L].str();
  // Positions are walked first, then kinds. With codes "AB " and kinds 1 coded 'A' and 4 coded
  // 'B', the list gives kind 1's text, then kind 4's, then those of any blank-coded kinds.
  for (int k = 1; k <= 3; ++k)
    for (int j = 1; j <= kRequisitosCert; ++j)
      if (Coincide(j, CodigoEn(c, k))) r << TextoRequisito(j);
  return r;
}

QStringList UltimoRequisitoPorPosicion(int L) {
  // Starts as three empty strings, one per code position, so a position that no kind matches stays
  // empty. A later matching kind overwrites an earlier one.
  QStringList r(3);
  if (L < 1 || L > NumLineasCertificah) return r;
  const QString c = LineasCertificah[L].str();
  for (int k = 1; k <= 3; ++k)
    for (int j = 1; j <= kRequisitosCert; ++j)
      if (Coincide(j, CodigoEn(c, k))) r[k - 1] = TextoRequisito(j);
  return r;
}

QString NombreEntradaCert(int L) { return QuitarBlancosFinales(CopyPas(LineaCertifica(L), 2, AnchoTitulos)); }

QString HorasCertificado(int L) { return CopyPas(LineaCertificah(L), 4, 3); }

QString DescripcionCertificado(int L, int ancho) { return CopyPas(LineaCertificah(L), 8, ancho); }

QVector<int> FamiliasDeGrupoCert(int g, int maximo) {
  QVector<int> r;
  if (g < 1 || g > kGruposCert) return r;
  // Padding to 8 means a short codes field has blank positions, and each of those is compared as "
  // -".
  const QString codigos = GruposFamiliaCert[g].codigos.str().leftJustified(8, QLatin1Char(' '));
  for (int L = 1; L <= NumLineasCertifica; ++L) {
    const QString cabeza = LineasCertifica[L].str().left(2);
    for (int k = 0; k < 8; ++k)
      if (cabeza == QString(codigos.at(k)) + QLatin1Char('-')) {
        // The bound is checked before appending, so at most maximo entries come back.
        if (r.size() == maximo) return r;
        r << L;
      }
  }
  return r;
}

QVector<int> CertificadosDeFamiliaCert(int familia, int maximo) {
  QVector<int> r;
  const QString lf = LineaCertifica(familia);
  if (lf.isEmpty()) return r;
  const QChar c = lf.at(0);
  // Certificates carry their family's code in column 1. The family's own line has "-" in column 2
  // and is skipped, as is any other family line with that code. A one-character line has no column
  // 2 and is taken.
  for (int L = 1; L <= NumLineasCertifica && r.size() < maximo; ++L) {
    const QString l = LineasCertifica[L].str();
    if (!l.isEmpty() && l.at(0) == c && l.mid(1, 1) != QLatin1String("-")) r << L;
  }
  return r;
}

void ConstruirImpresionCertificados(const QVector<int>& certificados, int lineaFamilia) {
  tipoarrayI& b = *BufferImpresion;
  int p = 0;
  NumLineasNegrita = 0;
  // Entry 0 of the buffer holds the title caption. Body lines are counted in p, which becomes
  // LineasImpresion at the end.
  b[0] = txt[580];
  AnadirLineaImpresion(b, p, txt[583] + QLatin1Char(':'));
  // The family's line stands just above its first certificate.
  const int cabecera = certificados.isEmpty() ? lineaFamilia : certificados.first() - 1;
  // Bold is marked only when the line was really added, so a full buffer never marks a line it
  // could not take.
  if (AnadirLineaImpresion(b, p, NombreEntradaCert(cabecera))) MarcarNegrita(p);
  AnadirLineaImpresion(b, p, QString());
  for (int L : certificados) {
    const QStringList requisitos = UltimoRequisitoPorPosicion(L);
    if (AnadirLineaImpresion(b, p, NombreEntradaCert(L))) MarcarNegrita(p);
    AnadirLineaImpresion(b, p, DescripcionCertificado(L, 60));
    AnadirLineaImpresion(b, p, txt[581]);
    for (const QString& r : requisitos)
      if (!r.isEmpty()) AnadirLineaImpresion(b, p, QString(7, QLatin1Char(' ')) + CortarBytes(r, 25));
    AnadirLineaImpresion(b, p, txt[582] + QStringLiteral(": ") + HorasCertificado(L));
    AnadirLineaImpresion(b, p, QString());
  }
  LineasImpresion = p;
}
