#include "data/enlace_busqueda.h"

#include <QVector>
#include <algorithm>
#include <iterator>

#include "data/enlace_grados.h"

using platform::TrimPas;

namespace {

// The accented letters and the plain letter each one becomes, in the same order.
constexpr char16_t kAcentuadas[] = u"ÀÁÇÈÉÌÍÏÑÒÓÚÜàáçèéíïñòóúü";
constexpr char kLlanas[] = "AACEEIIINOOUUaaceeiinoouu";
static_assert(sizeof(kLlanas) - 1 == std::size(kAcentuadas) - 1);

// Bytes of a UTF-8 character by its first byte (a byte that cannot start one is taken
// alone, as are the ASCII bytes).
int LargoCaracter(unsigned char b) {
  if (b <= 191) return 1;
  if (b <= 223) return 2;
  if (b <= 239) return 3;
  if (b <= 247) return 4;
  if (b <= 251) return 5;
  if (b <= 254) return 6;
  return 7;
}

// The plain letter of an accented one, or 0 when the character is not among them.
char Llana(const char* c, int largo) {
  static const QVector<QByteArray> acentuadas = [] {
    QVector<QByteArray> v;
    for (qsizetype k = 0; k + 1 < qsizetype(std::size(kAcentuadas)); ++k)
      v.append(QString(QChar(kAcentuadas[k])).toUtf8());
    return v;
  }();
  for (qsizetype k = 0; k < acentuadas.size(); ++k)
    if (acentuadas[k].size() == largo && std::equal(c, c + largo, acentuadas[k].constData())) return kLlanas[k];
  return 0;
}

constexpr int kMaxFilas = tipoarray::hasta;  // rows of LineasLista and LineasResultado

// Rows 1..n of the shared list tables.
struct Filas {
  int n = 0;
  bool anadir(const QString& texto, bool marca, int carrera, bool cabecera) {
    if (n >= kMaxFilas || n >= kMaxFilasLista) return false;
    ++n;
    (*LineasLista)[n] = texto;
    (*LineasResultado)[n] = marca ? QStringLiteral("+") : QString();
    IndiceFilas[n] = carrera;
    FilaEsCabecera[n] = cabecera ? 1 : 0;
    return true;
  }
  void quitarUltima() {
    FilaEsCabecera[n] = 0;
    IndiceFilas[n] = 0;
    --n;
  }
};

bool ConTitulos(int d) { return TitulosDistintos[d][0] >= 1; }

bool TieneTitulo(int d, int t) {
  const int c = qMin(TitulosDistintos[d][0], kMaxTitulosDistintos);
  for (int k = 1; k <= c; ++k)
    if (TitulosDistintos[d][k] == t) return true;
  return false;
}

}  // namespace

QByteArray QuitarAcentos(const QByteArray& utf8) {
  QByteArray r;
  r.reserve(utf8.size());
  const qsizetype total = utf8.size();
  for (qsizetype i = 0; i < total;) {
    const int largo = LargoCaracter(static_cast<unsigned char>(utf8[i]));
    if (largo > total - i) break;  // a cut sequence ends the text
    if (largo == 1) {
      r.append(utf8[i]);
    } else if (const char llana = Llana(utf8.constData() + i, largo)) {
      r.append(llana);
    }
    i += largo;
  }
  return r;
}

QByteArray ClaveBusqueda(const QString& texto) { return QuitarAcentos(TrimPas(texto).toUtf8()).toLower(); }

bool CoincideClave(const QByteArray& clave, const QByteArray& claveCandidato) {
  return !clave.isEmpty() && claveCandidato.contains(clave);
}

bool NoEstaEnFilas(int n, int carrera) {
  for (int r = 1; r <= qMin(n, kMaxFilasLista); ++r)
    if (IndiceFilas[r] == carrera) return false;
  return true;
}

ResultadoBusqueda BuscarGrados(const QString& texto) {
  for (int r = 1; r <= kMaxFilasLista; ++r) FilaEsCabecera[r] = 0;
  const QByteArray s = ClaveBusqueda(texto);
  const int N = qBound(0, NumCarreras, kMaxCarreras);
  const int G = qBound(0, NumGruposCarreras, kMaxGruposCarreras);
  const int T = qBound(0, NumTitulosUniversitarios, kMaxTitulosUniv);
  Filas f;
  bool hallado = false;

  // Groups, each with all its degrees; a group without degrees leaves no row.
  for (int g = 1; g <= G; ++g) {
    if (!CoincideClave(s, ClaveBusqueda((*GruposCarreras)[g]))) continue;
    hallado = true;
    f.anadir(TrimPas((*GruposCarreras)[g]), false, 0, true);
    bool alguna = false;
    for (int d = 1; d <= N; ++d)
      if (DatosGrados[d][TRegistroGrado::Grupo] == g && f.anadir((*NombresCarreras)[d], ConTitulos(d), d, false))
        alguna = true;
    if (!alguna) f.quitarUltima();
  }

  // Degree names not listed under a group.
  const int r1 = f.n;
  bool cabecera = false;
  for (int d = 1; d <= N; ++d) {
    if (!NoEstaEnFilas(r1, d) || !CoincideClave(s, ClaveBusqueda((*NombresCarreras)[d]))) continue;
    if (!cabecera) f.anadir(txt[571], false, 0, true);
    cabecera = hallado = true;
    f.anadir((*NombresCarreras)[d], ConTitulos(d), d, false);
  }

  // Specific titles, only when nothing matched above.
  if (!hallado) {
    for (int t = 1; t <= T; ++t) {
      if (!CoincideClave(s, ClaveBusqueda(TitulosUniversitarios[t]))) continue;
      if (!hallado) f.anadir(txt[571], false, 0, true);
      hallado = true;
      for (int d = 1; d <= N; ++d)
        if (TieneTitulo(d, t)) f.anadir((*NombresCarreras)[d], ConTitulos(d), d, false);
    }
  }

  if (!hallado) {
    f.n = 0;
    f.anadir(QString::fromLatin1(kSinGrados), false, 0, true);
  }
  return {f.n, hallado};
}
