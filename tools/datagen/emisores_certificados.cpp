// The professional certificates: certifica (groups, then each family followed by its
// certificates) and certificah (requirement kinds, then per line the requirements,
// hours and description of the certificate on the same line of certifica).

#include <QSet>
#include <algorithm>

#include "tools/datagen/emisores_fp.h"
#include "tools/datagen/fp_modelo.h"

namespace datagen {

using namespace fp;

namespace {

const QString kGruposCert = QStringLiteral("cert_grupos.tsv");
const QString kCertificados = QStringLiteral("certificados.tsv");
// Checked each time a certificate is appended, so the error names the row of the sixteenth
// certificate of a family.
constexpr int kMaxPorFamilia = 15;

// Requirement kinds by level: 1 none; 2 ESO, level 1 certificate or access test; 3
// Bachiller, level 2 certificate or higher access test.
const char* const kRequisitosNivel[3] = {"1  ", "247", "358"};

// One row of certificados.tsv with its texts trimmed; nivel is 1 to 3 and picks the row of
// kRequisitosNivel, and horas is 10 to 999, so it never needs more than three digits.
struct Certificado {
  QString codigo, nombre, descripcion;
  int nivel = 1, horas = 0;
  Origen origen;
};

}  // namespace

// Keeps certifica and certificah line by line in step: each line of certifica has a partner at the
// same line of certificah. The group table gives nine G lines to certifica and nine R lines to
// certificah, and then each family adds one line to both, followed by one line to both for each of
// its certificates.
void emitirCertificados(const Fuentes& fuentes, Salidas& salidas) {
  const Modelo m = LeerModelo(fuentes);
  const TablaFuente g = fuentes.tabla(kGruposCert, ColumnasIdiomas({QStringLiteral("tipo"), QStringLiteral("codigos")}));
  QList<Fichero*> cert, horas;
  for (const QString& idioma : kIdiomas) {
    cert << &salidas.nuevo(idioma + QStringLiteral("/certifica"), 60);
    horas << &salidas.nuevo(idioma + QStringLiteral("/certificah"), 90);
  }
  // Collects every family code named by a G row; each family that has certificates must appear
  // here.
  QSet<QChar> enGrupo;
  int grupos = 0, tipos = 0;
  QString codigosTipo;
  for (const Fila& f : g.filas) {
    const QStringList tx = TextosIdiomas(g, f, 2);
    // A G row's second column is a string of one to eight family codes, one character each, and
    // each must be the code of a family of the model.
    if (f[0] == QLatin1String("G")) {
      if (++grupos > 9 || f[1].isEmpty() || f[1].size() > 8)
        throw ErrorDatos(g.origen(f), QStringLiteral("nine groups of 1 to 8 family codes"));
      for (QChar c : f[1]) {
        if (std::none_of(m.familias.begin(), m.familias.end(), [&](const Familia& fa) { return fa.codigo == c; }))
          throw ErrorDatos(g.origen(f), QStringLiteral("'%1' is not a family code").arg(c));
        enGrupo.insert(c);
      }
      for (int i = 0; i < 4; ++i) cert[i]->linea(Columna(f[1], 8) + tx.at(i), g.origen(f));
    } else if (f[0] == QLatin1String("R")) {
      // A blank cannot be a kind because the level strings use blanks as filler: level 1 gives "1
      // ", the kind 1 followed by two blanks.
      if (++tipos > 9 || f[1].size() != 1 || f[1] == QLatin1String(" ") || codigosTipo.contains(f[1]))
        throw ErrorDatos(g.origen(f), QStringLiteral("nine requirement kinds, each a distinct character"));
      codigosTipo += f[1];
      for (int i = 0; i < 4; ++i) {
        if (BytesUtf8(tx.at(i)) > 28) throw ErrorDatos(g.origen(f), QStringLiteral("a requirement kind takes at most 28 bytes"));
        horas[i]->linea(f[1] + tx.at(i), g.origen(f));
      }
    } else {
      throw ErrorDatos(g.origen(f), QStringLiteral("the kind of row is G (group) or R (requirement)"));
    }
  }
  // The line counts confirm that only the nine G and the nine R rows were written before any
  // family lines.
  if (grupos != 9 || tipos != 9 || cert[0]->numLineas() != 9 || horas[0]->numLineas() != 9)
    throw ErrorDatos({kGruposCert, 0}, QStringLiteral("the nine groups and the nine requirement kinds are needed"));
  for (const QChar c : QStringLiteral("123"))
    if (!codigosTipo.contains(c)) throw ErrorDatos({kGruposCert, 0}, QStringLiteral("requirement kind %1 is missing").arg(c));

  const TablaFuente t = fuentes.tabla(kCertificados, {QStringLiteral("familia"), QStringLiteral("codigo"), QStringLiteral("nivel"),
                                                      QStringLiteral("horas"), QStringLiteral("nombre"), QStringLiteral("descripcion")});
  // QMap iterates in ascending key order, so families come out by number whatever the row order,
  // while certificates keep their row order within a family.
  QMap<int, QList<Certificado>> porFamilia;
  for (const Fila& f : t.filas) {
    const int fam = EnteroCampo(t, f, 0, 1, kFamilias);
    Certificado c{f[1].trimmed(), f[4].trimmed(), f[5].trimmed(), EnteroCampo(t, f, 2, 1, 3), EnteroCampo(t, f, 3, 10, 999), t.origen(f)};
    if (c.nombre.isEmpty() || c.descripcion.isEmpty()) throw ErrorDatos(c.origen, QStringLiteral("a certificate needs a name and a description"));
    porFamilia[fam] << c;
    if (porFamilia[fam].size() > kMaxPorFamilia)
      throw ErrorDatos(c.origen, QStringLiteral("more than %1 certificates in family %2").arg(kMaxPorFamilia).arg(fam));
  }
  for (auto it = porFamilia.cbegin(); it != porFamilia.cend(); ++it) {
    // Family numbers run from 1, and the model's list is indexed from 0.
    const Familia& fa = m.familias.at(it.key() - 1);
    if (!enGrupo.contains(fa.codigo))
      throw ErrorDatos(it.value().first().origen, QStringLiteral("family %1 is in no certificate group").arg(fa.codigo));
    for (int i = 0; i < 4; ++i) {
      cert[i]->linea(QString(fa.codigo) + QLatin1Char('-') + fa.nombres.at(i), fa.origen);
      // The blank partner keeps the family header at the same line number in both files.
      horas[i]->linea(QString(), fa.origen);  // never shown
    }
    for (const Certificado& c : it.value())
      for (int i = 0; i < 4; ++i) {
        const QString nombre = m.traduccion.en(c.nombre, i);
        QString linea = QString(fa.codigo) + QLatin1Char(' ') + nombre;
        // The SEPE code goes with the name when it fits the line.
        const QString conCodigo = linea + QStringLiteral(" (%1)").arg(c.codigo);
        // BytesUtf8 counts UTF-8 bytes, so an accented letter counts two; if the name plus "
        // (code)" would reach 61 bytes, the line carries the name alone.
        if (!c.codigo.isEmpty() && BytesUtf8(conCodigo) <= 60) linea = conCodigo;
        cert[i]->linea(linea, c.origen);
        const QString d = m.traduccion.en(c.descripcion, i);
        if (BytesUtf8(d) > 83) throw ErrorDatos(c.origen, QStringLiteral("the %1 description takes more than 83 bytes").arg(kIdiomas.at(i)));
        // Line layout: three requirement characters chosen by level, then the hours padded by
        // Derecha to 3, a space and the description; level 2 starts the line with "247".
        horas[i]->linea(QString::fromLatin1(kRequisitosNivel[c.nivel - 1]) + Derecha(QString::number(c.horas), 3) +
                            QLatin1Char(' ') + d,
                        c.origen);
      }
  }
  const Origen fin{kCertificados, t.filas.isEmpty() ? 0 : t.filas.last().linea};
  // Checking only the first language is enough, because every write above goes to all four files,
  // so they always share one line count.
  if (cert[0]->numLineas() > kMaxLineas90) throw ErrorDatos(fin, QStringLiteral("more than %1 lines").arg(kMaxLineas90));
  for (int i = 0; i < 4; ++i) {
    cert[i]->cerrar(fin);
    horas[i]->cerrar(fin);
  }
}

}  // namespace datagen
