#pragma once
// The professional certificates: the tables read from the language folder's certifica
// (family groups, then each family line followed by its certificates) and certificah
// (the requirement kinds, then for each line of certifica its requirement codes, learning
// hours and description), and the window-free lookups over them that the certificates
// window and the titles catalogue share.
//
// Entry L (1 and up) is file line L + 9 of both files: line L of LineasCertifica and
// line L of LineasCertificah describe the same family or certificate.

#include <QString>
#include <QStringList>
#include <QVector>

#include "data/enlace.h"

struct TGrupoCert {
  Texto<8> codigos;  // one single-byte family code per position, blank where none
  Texto<60> nombre;
};

constexpr int kGruposCert = 9;
constexpr int kRequisitosCert = 9;

// Entries 1..NumLineasCertifica of LineasCertifica (a block of the data unit) and
// 1..NumLineasCertificah of LineasCertificah; never below 0.
extern int NumLineasCertifica, NumLineasCertificah;
extern Tabla<TGrupoCert, 1, kGruposCert> GruposFamiliaCert;
extern Tabla<Texto<30>, 1, kRequisitosCert> RequisitosCert;

// Reads both files of the current language folder and fills the tables above. A file
// that cannot be opened gives the missing-file message and ErrorArranque; its tables
// then hold no entries.
void CargarCertificados();
// The tables back to their start-up value (tests).
void ReiniciarCertificados();

// Line L of LineasCertificah; empty for an entry the file has no line for.
QString LineaCertificah(int L);

// The texts of entry L's requirement kinds: for code position 1 to 3, every kind whose
// code is the character at that position (a blank position matches only blank-coded
// kinds), in kind order; each text is the kind's line without its code, at most 28
// bytes. Nothing for an entry without a certificah line.
QStringList RequisitosDeEntrada(int L);
// The same per code position, keeping only the last matching kind of each (empty where
// none matches): what the printout lists.
QStringList UltimoRequisitoPorPosicion(int L);

// Name of a family or certificate entry: characters 2 to 61 of its line, without
// trailing blanks.
QString NombreEntradaCert(int L);
// Learning hours of a certificate (characters 4 to 6 of its certificah line, as they
// stand) and its description (from character 8, `ancho` characters).
QString HorasCertificado(int L);
QString DescripcionCertificado(int L, int ancho);

// Entries of the family lines of group g (1..9): for every entry in file order and every
// code position of the group whose code, followed by "-", opens the line (a line is
// taken once per matching position). At most `maximo` entries.
QVector<int> FamiliasDeGrupoCert(int g, int maximo);
// Entries of the certificates of the family whose line is entry `familia`: every entry
// with the family's code in column 1 and anything but "-" in column 2, in file order. At
// most `maximo` entries.
QVector<int> CertificadosDeFamiliaCert(int familia, int maximo);

// The printout of one family's certificates into BufferImpresion: title, the family
// heading (bold), then per certificate its name (bold), the first 60 characters of its
// description, the requirements line with the last matching kind of each code position
// (cut to 25 bytes) and the hours line. `lineaFamilia` is the family's entry, used for
// the heading when no certificate is given. Sets LineasImpresion and the bold lines;
// stops at the buffer's and the bold list's bounds.
void ConstruirImpresionCertificados(const QVector<int>& certificados, int lineaFamilia);
