#include "platform/settingsstore.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/texto.h"

namespace platform {

namespace {

const QString kGrupo = QStringLiteral("Sendara");
const QString kIdioma = QStringLiteral("Idioma");
const QString kCentro = QStringLiteral("Centro");
const QString kAnimacion = QStringLiteral("Animacion");

// An INI file as its lines, each with its bytes and its text; groups and keys are
// compared without regard to case.
struct FicheroIni {
  bool latin1 = false;      // not valid UTF-8: read and written as Latin-1
  QList<QByteArray> bytes;  // each line without its line feed (a carriage return stays)
  QStringList lineas;       // the same lines decoded
  bool terminaEnSalto = true;

  void cargar(const QByteArray& datos) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString comoUtf8 = utf8.decode(datos);
    latin1 = utf8.hasError();
    bytes = datos.split('\n');
    terminaEnSalto = datos.isEmpty() || datos.endsWith('\n');
    if (terminaEnSalto) bytes.removeLast();
    lineas.clear();
    for (const QByteArray& b : bytes) lineas.append(decodificar(b));
  }
  QString decodificar(const QByteArray& b) const { return latin1 ? QString::fromLatin1(b) : QString::fromUtf8(b); }
  QByteArray codificar(const QString& s) const { return latin1 ? s.toLatin1() : s.toUtf8(); }
  QByteArray datos() const {
    QByteArray r = bytes.join('\n');
    if (terminaEnSalto && !bytes.isEmpty()) r += '\n';
    return r;
  }

  static QString grupoDe(const QString& linea) {
    const QString t = linea.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')) ? t.mid(1, t.size() - 2).trimmed()
                                                                          : QString();
  }
  static bool esGrupo(const QString& linea) {
    const QString t = linea.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'));
  }
  // The key of a "key=value" line (empty for comments, groups and other lines).
  static QString claveDe(const QString& linea) {
    const QString t = linea.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')) || esGrupo(t)) return QString();
    const int igual = t.indexOf(QLatin1Char('='));
    return igual <= 0 ? QString() : t.left(igual).trimmed();
  }
  // A value as the settings have always been written: blanks at its ends dropped, a
  // quoted value unquoted, and backslash escapes (\n, \t, \", \\, \xHHHH) undone.
  static QString valorDe(const QString& linea) {
    QString v = linea.mid(linea.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) v = v.mid(1, v.size() - 2);
    if (!v.contains(QLatin1Char('\\'))) return v;
    QString r;
    for (qsizetype i = 0; i < v.size(); ++i) {
      const QChar c = v.at(i);
      if (c != QLatin1Char('\\') || i + 1 >= v.size()) {
        r += c;
        continue;
      }
      const QChar e = v.at(++i);
      if (e == QLatin1Char('n')) r += QLatin1Char('\n');
      else if (e == QLatin1Char('r')) r += QLatin1Char('\r');
      else if (e == QLatin1Char('t')) r += QLatin1Char('\t');
      else if (e == QLatin1Char('x')) {
        qsizetype j = i + 1;
        while (j < v.size() && j < i + 5 && QStringLiteral("0123456789abcdefABCDEF").contains(v.at(j))) ++j;
        bool ok = false;
        const uint u = v.mid(i + 1, j - i - 1).toUInt(&ok, 16);
        if (ok && u > 0) r += QChar(char16_t(u));
        i = j - 1;
      } else {
        r += e;
      }
    }
    return r;
  }

  // The line index of grupo/clave, or -1.
  int buscar(const QString& grupo, const QString& clave) const {
    QString actual;
    for (int i = 0; i < lineas.size(); ++i) {
      if (esGrupo(lineas[i])) {
        actual = grupoDe(lineas[i]);
        continue;
      }
      if (actual.compare(grupo, Qt::CaseInsensitive) == 0 &&
          claveDe(lineas[i]).compare(clave, Qt::CaseInsensitive) == 0)
        return i;
    }
    return -1;
  }
  std::optional<QString> valor(const QString& grupo, const QString& clave) const {
    const int i = buscar(grupo, clave);
    if (i < 0) return std::nullopt;
    return valorDe(lineas[i]);
  }

  void ponerLinea(int i, const QString& texto) {
    // A line ended by CR LF keeps its carriage return.
    const bool cr = bytes[i].endsWith('\r');
    lineas[i] = texto;
    bytes[i] = codificar(texto) + (cr ? QByteArray("\r") : QByteArray());
  }
  // A new line ends as the file's lines do (CR LF or LF).
  void insertarLinea(int i, const QString& texto) {
    const bool cr = !bytes.isEmpty() && bytes.first().endsWith('\r');
    lineas.insert(i, texto);
    bytes.insert(i, codificar(texto) + (cr ? QByteArray("\r") : QByteArray()));
  }

  // Sets grupo/clave to texto: the key's own line when it is there, else a new line at
  // the end of the group (the group added at the end of the file when missing).
  void poner(const QString& grupo, const QString& clave, const QString& texto) {
    const int i = buscar(grupo, clave);
    if (i >= 0) {
      ponerLinea(i, claveDe(lineas[i]) + QLatin1Char('=') + texto);
      return;
    }
    int cabecera = -1;
    for (int k = 0; k < lineas.size(); ++k)
      if (esGrupo(lineas[k]) && grupoDe(lineas[k]).compare(grupo, Qt::CaseInsensitive) == 0) {
        cabecera = k;
        break;
      }
    if (cabecera < 0) {
      if (!lineas.isEmpty() && !lineas.last().trimmed().isEmpty()) insertarLinea(lineas.size(), QString());
      insertarLinea(lineas.size(), QLatin1Char('[') + grupo + QLatin1Char(']'));
      insertarLinea(lineas.size(), clave + QLatin1Char('=') + texto);
      return;
    }
    // After the group's last key line (comments and blanks before the next group stay
    // after it).
    int despues = cabecera + 1;
    for (int k = cabecera + 1; k < lineas.size() && !esGrupo(lineas[k]); ++k)
      if (!claveDe(lineas[k]).isEmpty()) despues = k + 1;
    insertarLinea(despues, clave + QLatin1Char('=') + texto);
  }
};

bool animacionDe(const QString& v) {
  const QString a = v.trimmed();
  return !(a == QLatin1String("0") || a.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

int idiomaDe(const QString& v) {
  bool ok = false;
  const int i = v.trimmed().toInt(&ok);
  return (ok && i >= 0 && i <= 3) ? i : 0;
}

// A value as written: quoted, with its quotes and backslashes escaped, when blanks at
// its ends, a quote at its start or a backslash would otherwise change on reading.
QString escribirValor(const QString& v) {
  if (v.isEmpty() ||
      (v.trimmed() == v && !v.startsWith(QLatin1Char('"')) && !v.contains(QLatin1Char('\\'))))
    return v;
  QString r = QStringLiteral("\"");
  for (const QChar c : v) {
    if (c == QLatin1Char('"') || c == QLatin1Char('\\')) r += QLatin1Char('\\');
    r += c;
  }
  return r + QLatin1Char('"');
}

bool leerFichero(const QString& ruta, FicheroIni& ini) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return false;
  ini.cargar(f.readAll());
  return f.error() == QFileDevice::NoError;
}

}  // namespace

QString WebDelFabricante(const QString& ruta, const QString& porDefecto) {
  FicheroIni ini;
  if (QFileInfo(ruta).isFile() && leerFichero(ruta, ini)) {
    const QString host = TrimPas(ini.valor(QStringLiteral("Configura"), QStringLiteral("Web")).value_or(QString()));
    static const QRegularExpression nombreHost(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
    if (nombreHost.match(host).hasMatch()) return host.toLower();
  }
  return porDefecto;
}

bool SettingsStore::leer() {
  idioma = 0;
  centro.clear();
  animacion = true;
  if (!QFileInfo(ruta_).isFile()) return false;
  FicheroIni ini;
  if (!leerFichero(ruta_, ini)) return false;
  idioma = idiomaDe(ini.valor(kGrupo, kIdioma).value_or(QString()));
  centro = UnaLinea(ini.valor(kGrupo, kCentro).value_or(QString()));
  animacion = animacionDe(ini.valor(kGrupo, kAnimacion).value_or(QStringLiteral("1")));
  return true;
}

bool SettingsStore::guardar(FalloEscritura* fallo) const {
  const auto fallar = [&](CausaFallo causa) {
    if (fallo) *fallo = FalloEscritura{causa, ruta_};
    return false;
  };
  FicheroIni ini;
  const QFileInfo fi(ruta_);
  // A file that is there but cannot be read is not replaced: what else it holds would
  // be lost.
  if ((fi.exists() || fi.isSymLink()) && (!fi.isFile() || !leerFichero(ruta_, ini)))
    return fallar(fi.exists() && !fi.isFile() ? CausaFallo::Otra : CausaFallo::SinPermiso);
  const QByteArray antes = ini.datos();
  // A value is written when it differs from what the file means (a missing key means its
  // default); a new file gets all three.
  const bool nuevo = !fi.exists();
  const auto idiomaFichero = ini.valor(kGrupo, kIdioma);
  if (nuevo || (idiomaFichero ? idiomaFichero->trimmed() != QString::number(idioma) : idioma != 0))
    ini.poner(kGrupo, kIdioma, QString::number(idioma));
  const QString nombre = UnaLinea(centro);
  const auto centroFichero = ini.valor(kGrupo, kCentro);
  if (nuevo || UnaLinea(centroFichero.value_or(QString())) != nombre)
    ini.poner(kGrupo, kCentro, escribirValor(nombre));
  const auto animacionFichero = ini.valor(kGrupo, kAnimacion);
  if (nuevo || animacionDe(animacionFichero.value_or(QStringLiteral("1"))) != animacion)
    ini.poner(kGrupo, kAnimacion, animacion ? QStringLiteral("1") : QStringLiteral("0"));
  const QByteArray despues = ini.datos();
  if (!nuevo && despues == antes) return true;
  const FalloEscritura f = EscribirFichero(ruta_, despues);
  if (!f.ok()) return fallar(f.causa);
  return true;
}

}  // namespace platform
