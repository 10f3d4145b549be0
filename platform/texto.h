#pragma once
// Text helpers shared by the readers and the windows.
//
// Tables hold QString; each character of a Latin-1 file is one QChar. Byte capacities
// ("a text of 60 bytes") are counted in UTF-8 and applied by CortarBytes, which never
// splits a character; a capacity in characters (the print buffer's lines) is applied by
// CortarCaracteres. A trim takes away every character up to and including the blank
// (controls too, but not the no-break space); numbers parse in the C locale.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class QFontMetrics;

namespace platform {

// Number of bytes the text takes in UTF-8.
int BytesUtf8(const QString& s);

// The longest prefix of s that fits in n UTF-8 bytes, cut between whole characters.
QString CortarBytes(const QString& s, int n);
// Whether s fits whole in n UTF-8 bytes (CortarBytes would keep all of it).
bool CabeEnBytes(const QString& s, int n);

// The first n characters of s (a pair of surrogates is one character and stays whole).
QString CortarCaracteres(const QString& s, int n);
// Whether s holds at most n characters (CortarCaracteres would keep all of it).
bool CabeEnCaracteres(const QString& s, int n);

// How a capacity is counted: UTF-8 bytes (the tables read from the data files) or
// characters (the print buffer's lines).
enum class Medida { Bytes, Caracteres };

// A text with a capacity: storing a longer text keeps what fits (CortarBytes, or
// CortarCaracteres for a capacity in characters).
template <int N, Medida M = Medida::Bytes>
class Texto {
 public:
  static constexpr int capacidad = N;
  static QString cortar(const QString& s) { return M == Medida::Bytes ? CortarBytes(s, N) : CortarCaracteres(s, N); }
  static bool cabe(const QString& s) { return M == Medida::Bytes ? CabeEnBytes(s, N) : CabeEnCaracteres(s, N); }
  Texto() = default;
  Texto(const QString& s) : s_(cortar(s)) {}  // NOLINT: implicit on purpose
  Texto(const char* s) : Texto(QString::fromUtf8(s)) {}
  Texto& operator=(const QString& s) {
    s_ = cortar(s);
    return *this;
  }
  // A text already cut to this capacity by its maker (CortarBytes or a reader that
  // shapes to it) is taken as it is.
  void tomarCortado(QString s) {
    Q_ASSERT(cabe(s));
    s_ = std::move(s);
  }
  // A text made for the cell is taken over as it is when it fits.
  Texto& operator=(QString&& s) {
    if (cabe(s))
      s_ = std::move(s);
    else
      s_ = cortar(s);
    return *this;
  }
  Texto& operator=(const char* s) { return *this = QString::fromUtf8(s); }
  operator const QString&() const { return s_; }  // NOLINT
  const QString& str() const { return s_; }
  int size() const { return s_.size(); }
  bool isEmpty() const { return s_.isEmpty(); }
  QChar at(int i) const { return s_.at(i); }
  void vaciar() { s_.clear(); }
  friend bool operator==(const Texto& a, const Texto& b) { return a.s_ == b.s_; }
  friend bool operator==(const Texto& a, const QString& b) { return a.s_ == b; }
  friend bool operator==(const Texto& a, const char* b) { return a.s_ == QString::fromUtf8(b); }

 private:
  QString s_;
};

// Trims: remove every character <= ' ' at the ends.
QString TrimPas(const QString& s);
QString TrimLeftPas(const QString& s);
QString TrimRightPas(const QString& s);

// n characters from position desde, counted from 1; a range past the end is clamped
// instead of failing.
QString CopyPas(const QString& s, int desde, int n);

// Integer in the C locale after a trim; nullopt when it is not a number.
std::optional<int> EnteroC(const QString& s);
// The same for Latin-1 bytes: answers as EnteroC(QString::fromLatin1(s)).
std::optional<int> EnteroC(QByteArrayView latin1);
// Real number in the C locale ("." as decimal separator).
std::optional<double> RealC(const QString& s);

// Nearest integer, halves to even.
int Redondear(double v);

// Reads a text file as raw byte lines. A line ends at CR LF, LF or a lone CR; a file that
// ends without a line end still yields its last line, and a final line end gives no empty
// last line. At most maxLineas lines are returned (the rest of the file is not read).
// nullopt when the file cannot be opened.
std::optional<QList<QByteArray>> LeerLineasCrudas(const QString& ruta, int maxLineas);

// The same lines as views into one buffer holding the bytes read: no copy per line.
class LineasDeTexto {
 public:
  qsizetype size() const { return static_cast<qsizetype>(lineas_.size()); }
  bool isEmpty() const { return lineas_.empty(); }
  QByteArrayView at(qsizetype i) const {
    const auto [desde, largo] = lineas_.at(static_cast<std::size_t>(i));
    return QByteArrayView(datos_.constData() + desde, largo);
  }
  QByteArrayView front() const { return at(0); }

  class const_iterator {
   public:
    const_iterator(const LineasDeTexto* l, qsizetype i) : l_(l), i_(i) {}
    QByteArrayView operator*() const { return l_->at(i_); }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }

   private:
    const LineasDeTexto* l_;
    qsizetype i_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  friend std::optional<LineasDeTexto> LeerLineasVistas(const QString& ruta, int maxLineas);
  QByteArray datos_;
  std::vector<std::pair<qsizetype, qsizetype>> lineas_;  // start and length in datos_
};

std::optional<LineasDeTexto> LeerLineasVistas(const QString& ruta, int maxLineas);

// A text as the lines that fit `ancho` pixels at the font: broken at blanks (a word wider
// than the width at its last whole character), each led by the text's leading blanks.
QStringList PartirEnAncho(const QString& texto, const QFontMetrics& fm, int ancho);

// Single line: CR and LF cut it at the first one.
QString UnaLinea(const QString& s);

}  // namespace platform
