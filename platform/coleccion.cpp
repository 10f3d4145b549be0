#include "platform/coleccion.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>

namespace platform {

namespace {

const QByteArray kCabecera = QByteArrayLiteral("SENDARA-DXG 1");
constexpr int kMaxImagenes = 4096;
constexpr int kMaxLado = 8192;

bool nombreValido(const QString& n) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
  return re.match(n).hasMatch();
}

bool fallo(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

}  // namespace

QImage ImagenColeccion::patron(int i) const {
  const int n = patrones();
  if (n <= 0 || altoPatron <= 0) return {};
  i %= n;
  if (i < 0) i += n;
  return imagen.copy(i * anchoPatron, 0, anchoPatron, altoPatron);
}

bool ColeccionImagenes::cargar(const QString& ruta, QString* error) {
  imagenes_.clear();
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return fallo(error, QStringLiteral("no existe"));
  const QByteArray todo = f.readAll();
  qsizetype pos = 0;
  auto linea = [&](QByteArray& out) {
    const qsizetype fin = todo.indexOf('\n', pos);
    if (fin < 0 || fin - pos > 256) return false;
    out = todo.mid(pos, fin - pos);
    pos = fin + 1;
    return true;
  };
  QByteArray l;
  if (!linea(l) || l != kCabecera) return fallo(error, QStringLiteral("cabecera"));
  bool ok = false;
  if (!linea(l)) return fallo(error, QStringLiteral("cuenta"));
  const int n = l.toInt(&ok);
  if (!ok || n < 0 || n > kMaxImagenes) return fallo(error, QStringLiteral("cuenta"));

  struct Entrada {
    QString nombre;
    int ancho, alto;
    qint64 bytes;
  };
  QList<Entrada> indice;
  for (int i = 0; i < n; ++i) {
    if (!linea(l)) return fallo(error, QStringLiteral("índice"));
    const QList<QByteArray> c = l.split(' ');
    if (c.size() != 4) return fallo(error, QStringLiteral("índice"));
    Entrada e{QString::fromLatin1(c[0]), 0, 0, 0};
    bool a = false, b = false, d = false;
    e.ancho = c[1].toInt(&a);
    e.alto = c[2].toInt(&b);
    e.bytes = c[3].toLongLong(&d);
    if (!a || !b || !d || !nombreValido(e.nombre) || e.ancho < 1 || e.alto < 1 || e.ancho > kMaxLado ||
        e.alto > kMaxLado || e.bytes < 1)
      return fallo(error, QStringLiteral("índice: ") + e.nombre);
    indice << e;
  }
  QList<ImagenColeccion> leidas;
  for (const Entrada& e : indice) {
    if (e.bytes > todo.size() - pos) return fallo(error, QStringLiteral("corto: ") + e.nombre);
    QByteArray png = todo.mid(pos, e.bytes);
    pos += e.bytes;
    QBuffer b(&png);
    QImageReader lector(&b, "png");
    if (!lector.canRead()) return fallo(error, QStringLiteral("imagen: ") + e.nombre);
    const QSize tam = lector.size();
    if (!tam.isValid() || tam.width() > kMaxLado || tam.height() > kMaxLado)
      return fallo(error, QStringLiteral("imagen: ") + e.nombre);
    QImage img = lector.read();
    if (img.isNull() || img.height() != e.alto || img.width() % e.ancho != 0)
      return fallo(error, QStringLiteral("imagen: ") + e.nombre);
    leidas << ImagenColeccion{e.nombre, img.convertToFormat(QImage::Format_ARGB32_Premultiplied), e.ancho, e.alto};
  }
  if (pos != todo.size()) return fallo(error, QStringLiteral("sobran bytes"));
  imagenes_ = leidas;
  return true;
}

bool ColeccionImagenes::guardar(const QString& ruta, const QList<ImagenColeccion>& imagenes, QString* error) {
  QByteArray indice = kCabecera + '\n' + QByteArray::number(imagenes.size()) + '\n';
  QByteArray cuerpo;
  for (const ImagenColeccion& i : imagenes) {
    if (!nombreValido(i.nombre) || i.anchoPatron < 1 || i.imagen.width() % i.anchoPatron != 0 ||
        i.imagen.height() != i.altoPatron)
      return fallo(error, QStringLiteral("imagen mal formada: ") + i.nombre);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    if (!i.imagen.save(&b, "PNG", 9)) return fallo(error, QStringLiteral("png: ") + i.nombre);
    indice += i.nombre.toLatin1() + ' ' + QByteArray::number(i.anchoPatron) + ' ' + QByteArray::number(i.altoPatron) +
              ' ' + QByteArray::number(png.size()) + '\n';
    cuerpo += png;
  }
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return fallo(error, f.errorString());
  f.write(indice);
  f.write(cuerpo);
  if (!f.commit()) return fallo(error, f.errorString());
  return true;
}

const ImagenColeccion* ColeccionImagenes::find(const QString& nombre) const {
  for (const ImagenColeccion& i : imagenes_)
    if (i.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &i;
  return nullptr;
}

}  // namespace platform
