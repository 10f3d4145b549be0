/*
 * Loads an arts file into the shared buffer LineasTrabajo and cuts pages from it around its "f1"
 * and "f2" marker lines. LeerArte sets the kind's line counter only when both markers appear in
 * that order. The page functions take that count as n and look for the markers again on every
 * call. CategoriasPlasticas and the drama places page both write the shared CategoriasArtes table,
 * so each of them overwrites what the other left. Line indexes are 1-based and clipped to
 * kMaxLineas.
 */
#include "data/enlace_artes.h"

#include "platform/texto.h"

using platform::CopyPas;
using platform::EnteroC;

Tabla<Texto<kBytesLinea>, 0, kMaxCategoriasArtes - 1> CategoriasArtes;
// Plastic arts use entries 0..16. CategoriasPlasticas and ReiniciarArtes put this back to 16.
int UltimaCategoriaArtes = kCategoriasPlasticas - 1;
int NumLineasArtesPlasticas = 0, NumLineasMusica = 0, NumLineasDanza = 0, NumLineasDramatico = 0;

namespace {

const QString& lineaTrabajo(int k) { return (*LineasTrabajo)[k]; }

// The lines s..e of LineasTrabajo (none when s > e).
QStringList tramo(int s, int e) {
  QStringList r;
  for (int k = qMax(s, 1); k <= qMin(e, kMaxLineas); ++k) r << lineaTrabajo(k);
  return r;
}

// The whole number in the first two characters of a line.
std::optional<int> numeroInicial(const QString& linea) { return EnteroC(CopyPas(linea, 1, 2)); }

// A places line of the page, kept to 60 bytes; false once the page is full.
bool anadir(QStringList& pagina, const QString& linea) {
  // Once the page is full, further lines are dropped. Every caller ignores the result.
  if (pagina.size() >= kMaxLineas) return false;
  pagina << platform::CortarBytes(linea, kBytesLinea);
  return true;
}

// Two independent tests run on each line. First, if the line's first two characters give a region
// number from 1 to NumComunidades, the region's name is added as a "- " heading. Second, if the
// line holds a web address, a name line and an address line are added.
QStringList lugaresMusica(int v, int n) {
  QStringList r;
  for (int k = v; k <= n; ++k) {
    const QString& l = lineaTrabajo(k);
    if (const auto region = numeroInicial(l); region && *region >= 1 && *region <= NumComunidades)
      anadir(r, QStringLiteral("- ") + CopyPas((*Comunidades)[*region], 3, AnchoLinea));
    // A school: its name from the 3rd character up to its web address, which starts
    // after the 3rd character.
    const int p = static_cast<int>(l.indexOf(QStringLiteral("http"))) + 1;
    if (p > 3) {
      anadir(r, QStringLiteral("  ") + CopyPas(l, 3, p - 3));
      anadir(r, CopyPas(l, p, AnchoLinea));
    }
  }
  return r;
}

QStringList lugaresDrama(int v, int n) {
  // Entries 8..20 are emptied first because the category digits read below can be anything from 0
  // to 9.
  for (int k = kCategoriasDrama; k < kMaxCategoriasArtes; ++k) CategoriasArtes[k].vaciar();
  // Texts T0..T7 come from lines f2+2..f2+9, each from its 2nd character. A text whose line lies
  // past n stays empty.
  for (int k = 0; k < kCategoriasDrama; ++k)
    CategoriasArtes[k] = v + 1 + k <= n ? CopyPas(lineaTrabajo(v + 1 + k), 2, AnchoLinea) : QString();
  QStringList r;
  for (int k = v + 7; k <= n; ++k) {
    const QString& l = lineaTrabajo(k);
    if (l.startsWith(QLatin1Char('-'))) {
      anadir(r, CopyPas(l, 1, 25) + CategoriasArtes[0].str());
      // Up to seven category digits from the 41st character, up to the first non-digit.
      for (int m = 1; m <= 7; ++m) {
        // Past the end of the line, c is a null QChar, which compares below '0' and stops the
        // loop. For example, "25x" at characters 41..43 adds categories 2 and 5.
        const QChar c = 40 + m <= l.size() ? l.at(40 + m - 1) : QChar();
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        anadir(r, QStringLiteral("   ") + CategoriasArtes[c.unicode() - '0'].str());
      }
      anadir(r, QStringLiteral("Tel. ") + CopyPas(l, 26, 9));
    }
    // An address line is copied whole and followed by a blank line that separates the schools.
    if (l.startsWith(QStringLiteral("http"))) {
      anadir(r, l);
      anadir(r, QString());
    }
  }
  return r;
}

}  // namespace

QString FicheroArte(TipoArte tipo) {
  switch (tipo) {
    case TipoArte::Plasticas: return QStringLiteral("artesplas");
    case TipoArte::Musica: return QStringLiteral("musica");
    case TipoArte::Danza: return QStringLiteral("danza");
    case TipoArte::Dramatico: return QStringLiteral("dramatico");
  }
  // Reached only for a value outside the four enumerators; it gives an empty name.
  return {};
}

// The function returns a reference so that LeerArte writes the counter in place.
int& LineasDeArte(TipoArte tipo) {
  switch (tipo) {
    case TipoArte::Musica: return NumLineasMusica;
    case TipoArte::Danza: return NumLineasDanza;
    case TipoArte::Dramatico: return NumLineasDramatico;
    case TipoArte::Plasticas: break;
  }
  return NumLineasArtesPlasticas;
}

TipoArte ArteEnVista() {
  // When several view flags are set, music wins over dance, and dance over drama.
  if (VistaMusica) return TipoArte::Musica;
  if (VistaDanza) return TipoArte::Danza;
  if (VistaDramatico) return TipoArte::Dramatico;
  return TipoArte::Plasticas;
}

void LeerArte(TipoArte tipo, const QString& carpeta) {
  int& cuenta = LineasDeArte(tipo);
  // The counter is zeroed before the read, so a failed read or a missing marker leaves it at 0.
  cuenta = 0;
  int leidas = 0;
  LeerFicheroLineas(carpeta + FicheroArte(tipo), *LineasTrabajo, leidas, AnchoLargo);
  const int f1 = LineaMarcaArte(QStringLiteral("f1"), leidas);
  const int f2 = LineaMarcaArte(QStringLiteral("f2"), leidas);
  // The test f2 <= f1 also covers a missing "f2", since that gives 0. For example, f1 = 12 and f2
  // = 40 keep all the lines that were read.
  if (f1 == 0 || f2 <= f1) return;
  cuenta = leidas;
}

// Only the first match counts, and the scan stops at kMaxLineas even when n is larger.
int LineaMarcaArte(const QString& marca, int n) {
  for (int k = 1; k <= qMin(n, kMaxLineas); ++k)
    if (lineaTrabajo(k).startsWith(marca)) return k;
  return 0;
}

QStringList IntroduccionArte(int n) {
  const int f1 = LineaMarcaArte(QStringLiteral("f1"), n);
  return tramo(1, (f1 ? f1 : n + 1) - 1);
}

QStringList EspecialidadesArte(int n) {
  const int f1 = LineaMarcaArte(QStringLiteral("f1"), n), f2 = LineaMarcaArte(QStringLiteral("f2"), n);
  if (f1 == 0 || f2 <= f1) return {};
  return tramo(f1 + 1, f2 - 1);
}

QStringList CategoriasPlasticas(int n) {
  UltimaCategoriaArtes = kCategoriasPlasticas - 1;
  const int f1 = LineaMarcaArte(QStringLiteral("f1"), n);
  if (f1 == 0 || f1 + 1 + UltimaCategoriaArtes > n) return {};
  QStringList nombres;
  for (int k = 0; k <= UltimaCategoriaArtes; ++k) {
    CategoriasArtes[k] = CopyPas(lineaTrabajo(f1 + 1 + k), 3, AnchoLinea);
    nombres << CategoriasArtes[k].str();
  }
  return nombres;
}

QStringList LugaresArte(TipoArte tipo, int n) {
  const int f2 = LineaMarcaArte(QStringLiteral("f2"), n);
  if (f2 == 0) return {};
  // The places section starts on the line after "f2". Plastic arts have no places page, so their
  // case returns an empty list.
  const int v = f2 + 1;
  n = qMin(n, kMaxLineas);
  switch (tipo) {
    case TipoArte::Musica: return lugaresMusica(v, n);
    case TipoArte::Dramatico: return lugaresDrama(v, n);
    case TipoArte::Danza: {
      QStringList r;
      for (const QString& l : tramo(v, n)) anadir(r, l);
      return r;
    }
    case TipoArte::Plasticas: break;
  }
  return {};
}

void ReiniciarArtes() {
  CategoriasArtes.vaciar();
  UltimaCategoriaArtes = kCategoriasPlasticas - 1;
  NumLineasArtesPlasticas = NumLineasMusica = NumLineasDanza = NumLineasDramatico = 0;
}
