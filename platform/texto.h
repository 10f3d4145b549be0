#pragma once
// Text helpers shared by the readers and the windows.
//
// Tables hold QString; each character of a Latin-1 file is one QChar. Byte capacities
// ("a text of 60 bytes") are counted in UTF-8 and applied by CortarBytes, which never
// splits a character. Trims follow Pascal (every char <= space), numbers parse in the
// C locale.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace platform {

// Number of bytes the text takes in UTF-8.
int BytesUtf8(const QString& s);

// The longest prefix of s that fits in n UTF-8 bytes, cut between whole characters.
QString CortarBytes(const QString& s, int n);

// A text with a byte capacity: storing a longer text keeps what fits (CortarBytes).
template <int N>
class Texto {
 public:
  static constexpr int capacidad = N;
  Texto() = default;
  Texto(const QString& s) : s_(CortarBytes(s, N)) {}  // NOLINT: implicit on purpose
  Texto(const char* s) : Texto(QString::fromUtf8(s)) {}
  Texto& operator=(const QString& s) {
    s_ = CortarBytes(s, N);
    return *this;
  }
  Texto& operator=(const char* s) { return *this = QString::fromUtf8(s); }
  operator const QString&() const { return s_; }  // NOLINT
  const QString& str() const { return s_; }
  int size() const { return s_.size(); }
  bool isEmpty() const { return s_.isEmpty(); }
  QChar at(int i) const { return s_.at(i); }
  void vaciar() { s_.clear(); }
  friend bool operator==(const Texto& a, const QString& b) { return a.s_ == b; }
  friend bool operator==(const Texto& a, const char* b) { return a.s_ == QString::fromUtf8(b); }

 private:
  QString s_;
};

// Pascal-style trims: remove every character <= ' ' at the ends.
QString TrimPas(const QString& s);
QString TrimLeftPas(const QString& s);
QString TrimRightPas(const QString& s);

// Pascal Copy(s, desde, n): 1-based, clamps instead of failing.
QString CopyPas(const QString& s, int desde, int n);

// Integer in the C locale after a Pascal trim; nullopt when it is not a number.
std::optional<int> EnteroC(const QString& s);
// Real number in the C locale ("." as decimal separator).
std::optional<double> RealC(const QString& s);

// Nearest integer, halves to even (Pascal Round).
int Redondear(double v);

// Reads a text file as raw byte lines. A line ends at CR LF, LF or a lone CR; a file that
// ends without a line end still yields its last line, and a final line end gives no empty
// last line. At most maxLineas lines are returned (the rest of the file is not read).
// nullopt when the file cannot be opened.
std::optional<QList<QByteArray>> LeerLineasCrudas(const QString& ruta, int maxLineas);

// Single line: CR and LF cut it at the first one.
QString UnaLinea(const QString& s);

}  // namespace platform
