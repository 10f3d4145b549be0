#include "platform/instanciaunica.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/escritura.h"

namespace platform {

namespace {
QString carpetaBloqueos() {
  QString d = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (d.isEmpty() || !QDir().mkpath(d)) d = QDir::tempPath();
  return d;
}

const QByteArray kLlamada = QByteArrayLiteral("al frente\n");
const QByteArray kRespuesta = QByteArrayLiteral("hecho\n");
// A caller that sends more than this without ending its line is not calling.
constexpr int kMaxLinea = 64;

// The socket address of a path; false when the path does not fit one.
bool direccion(const QByteArray& ruta, sockaddr_un& a, socklen_t& largo) {
  std::memset(&a, 0, sizeof a);
  if (ruta.isEmpty() || std::size_t(ruta.size()) >= sizeof a.sun_path) return false;
  a.sun_family = AF_UNIX;
  std::memcpy(a.sun_path, ruta.constData(), std::size_t(ruta.size()));
  largo = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(ruta.size()) + 1);
  return true;
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { cerrar(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int soltar() { return std::exchange(fd_, -1); }
  void cerrar() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Waits until `fd` is ready for `eventos` or the deadline passes.
bool esperar(int fd, short eventos, const QDeadlineTimer& limite) {
  for (;;) {
    pollfd p{fd, eventos, 0};
    const qint64 resta = limite.remainingTime();
    const int r = ::poll(&p, 1, resta < 0 ? -1 : int(qMin<qint64>(resta, 1 << 30)));
    if (r > 0) return true;
    if (r == 0) return false;
    if (errno != EINTR) return false;
  }
}

// One connection of a later copy: a line is read; the call's line runs the handler and is
// answered, anything else closes the connection.
class Llamada : public QObject {
 public:
  Llamada(int fd, QObject* padre, const std::function<void()>* alLlamar)
      : QObject(padre), fd_(fd), aviso_(fd, QSocketNotifier::Read, this), alLlamar_(alLlamar) {
    QObject::connect(&aviso_, &QSocketNotifier::activated, this, [this] { leer(); });
  }
  ~Llamada() override { ::close(fd_); }

 private:
  void leer() {
    char trozo[kMaxLinea];
    for (;;) {
      const ssize_t n = ::recv(fd_, trozo, sizeof trozo, 0);
      if (n > 0) {
        linea_.append(trozo, int(n));
        if (linea_.contains('\n') || linea_.size() > kMaxLinea) break;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // more to come
      break;  // closed by the caller, or failed
    }
    aviso_.setEnabled(false);
    if (linea_ == kLlamada) {
      if (*alLlamar_) (*alLlamar_)();
      // Six bytes into an empty socket buffer: written whole or not at all.
      (void)::send(fd_, kRespuesta.constData(), std::size_t(kRespuesta.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    deleteLater();
  }

  int fd_;
  QSocketNotifier aviso_;
  const std::function<void()>* alLlamar_;
  QByteArray linea_;
};
}  // namespace

QString InstanciaUnica::rutaDe(const QString& nombre) {
  return carpetaBloqueos() + QLatin1Char('/') + nombre + QStringLiteral(".lock");
}

InstanciaUnica::InstanciaUnica(const QString& nombre)
    : ruta_(rutaDe(nombre)), rutaLlamadas_(carpetaBloqueos() + QLatin1Char('/') + nombre + QStringLiteral(".llamadas")) {
  const QByteArray ruta = QFile::encodeName(ruta_);
  // A lock file removed and made again between the open and the lock would hold nobody
  // back: the lock counts only on the file the path still names.
  for (int intento = 0; intento < 16; ++intento) {
    int fd = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool escribible = fd >= 0;
    if (fd < 0) {
      // A folder that cannot be written may still hold the file from an earlier run:
      // a file opened for reading can be locked all the same.
      const int numero = errno;
      fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
      if (fd < 0) {
        errorBloqueo_ = numero;
        return;
      }
    }
    Descriptor f(fd);
    int r;
    do {
      r = ::flock(f.get(), LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
      if (errno != EWOULDBLOCK) errorBloqueo_ = errno;
      return;  // another copy holds it
    }
    struct stat abierto {}, nombrado {};
    if (::fstat(f.get(), &abierto) != 0 || ::stat(ruta.constData(), &nombrado) != 0 ||
        abierto.st_dev != nombrado.st_dev || abierto.st_ino != nombrado.st_ino)
      continue;
    bloqueo_ = f.soltar();
    escribible_ = escribible;
    adquirida_ = true;
    break;
  }
  if (!adquirida_) {
    if (errorBloqueo_ == 0) errorBloqueo_ = EAGAIN;
    return;
  }
  // Who holds it, for whoever looks (in QLockFile's layout), when it fits: the lock
  // never waits on a write, and a write past the file-size limit is not even tried.
  const QByteArray datos = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                           QCoreApplication::applicationName().toUtf8() + '\n' +
                           QSysInfo::machineHostName().toUtf8() + '\n';
  rlimit limite{};
  if (escribible_ && ::getrlimit(RLIMIT_FSIZE, &limite) == 0 &&
      (limite.rlim_cur == RLIM_INFINITY || limite.rlim_cur >= rlim_t(datos.size())) &&
      ::ftruncate(bloqueo_, 0) == 0)
    (void)!::pwrite(bloqueo_, datos.constData(), std::size_t(datos.size()), 0);
}

InstanciaUnica::~InstanciaUnica() {
  cerrarLlamadas();
  if (bloqueo_ < 0) return;
  // The file stays, emptied, for the next start: a folder that can no longer be written
  // still lets it lock.
  if (escribible_) (void)!::ftruncate(bloqueo_, 0);
  ::close(bloqueo_);
}

QString InstanciaUnica::textoFallo() const {
  if (!sinBloqueo()) return QString();
  const QString carpeta = QDir::toNativeSeparators(QFileInfo(ruta_).path());
  QString causa;
  switch (CausaDeError(errorBloqueo_, ruta_)) {
    case CausaFallo::DiscoLleno: causa = QStringLiteral("No hay espacio en el disco."); break;
    case CausaFallo::SinPermiso: causa = QStringLiteral("No hay permiso para escribir en ella."); break;
    case CausaFallo::SinCarpeta: causa = QStringLiteral("La carpeta no existe."); break;
    default: causa = QStringLiteral("No se ha podido crear en ella ") + QDir::toNativeSeparators(ruta_); break;
  }
  return QStringLiteral("No se puede escribir en la carpeta de ejecución del sistema:\r") + carpeta +
         QLatin1Char('\r') + causa;
}

void InstanciaUnica::cerrarLlamadas() {
  if (escucha_ < 0) return;
  llamadas_.reset();
  ::close(escucha_);
  escucha_ = -1;
  // Still the lock's holder: the socket is ours to remove.
  ::unlink(QFile::encodeName(rutaLlamadas_).constData());
}

bool InstanciaUnica::atenderLlamadas(std::function<void()> alLlamar) {
  if (!adquirida_) return false;
  alLlamar_ = std::move(alLlamar);
  if (escucha_ >= 0) return true;

  const QByteArray destino = QFile::encodeName(rutaLlamadas_);
  // The socket is made in a folder only this user can enter, made reachable by the user
  // alone, and then moved into place: no other user can ever connect to it.
  QByteArray carpeta = QFile::encodeName(QFileInfo(rutaLlamadas_).path()) + "/.sXXXXXX";
  if (!::mkdtemp(carpeta.data())) return false;
  const QByteArray provisional = carpeta + "/s";
  sockaddr_un a;
  socklen_t largo = 0;
  sockaddr_un d;
  socklen_t largoDestino = 0;
  bool hecho = direccion(provisional, a, largo) && direccion(destino, d, largoDestino);
  Descriptor fd(hecho ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0) : -1);
  hecho = hecho && fd.get() >= 0 && ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&a), largo) == 0 &&
          ::chmod(provisional.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd.get(), 8) == 0 &&
          // Only the lock's holder gets here, so a socket left by a copy that crashed is
          // stale: the rename replaces it.
          ::rename(provisional.constData(), destino.constData()) == 0;
  if (!hecho) ::unlink(provisional.constData());
  ::rmdir(carpeta.constData());
  if (!hecho) return false;

  escucha_ = fd.soltar();
  llamadas_ = std::make_unique<QObject>();
  QObject* padre = llamadas_.get();
  auto* aviso = new QSocketNotifier(escucha_, QSocketNotifier::Read, padre);
  QObject::connect(aviso, &QSocketNotifier::activated, padre, [this, padre] {
    for (;;) {
      const int c = ::accept4(escucha_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (c >= 0) {
        new Llamada(c, padre, &alLlamar_);
        continue;
      }
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
  });
  return true;
}

bool InstanciaUnica::llamarALaPrimera(int esperaMs) const {
  sockaddr_un a;
  socklen_t largo = 0;
  if (!direccion(QFile::encodeName(rutaLlamadas_), a, largo)) return false;
  const QDeadlineTimer limite(esperaMs);
  const Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (fd.get() < 0) return false;
  for (;;) {
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&a), largo) == 0) break;
    if (errno == EAGAIN && !limite.hasExpired()) {
      // The first copy's queue of callers is full: it is busy, try again shortly.
      ::usleep(10000);
      continue;
    }
    if (errno != EINPROGRESS && errno != EINTR) return false;
    int error = 0;
    socklen_t n = sizeof error;
    if (!esperar(fd.get(), POLLOUT, limite) || ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &n) != 0 ||
        error != 0)
      return false;
    break;
  }
  for (qsizetype enviado = 0; enviado < kLlamada.size();) {
    const ssize_t n = ::send(fd.get(), kLlamada.constData() + enviado, std::size_t(kLlamada.size() - enviado),
                             MSG_NOSIGNAL);
    if (n > 0) {
      enviado += n;
    } else if (n < 0 && errno == EINTR) {
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!esperar(fd.get(), POLLOUT, limite)) return false;
    } else {
      return false;
    }
  }
  QByteArray respuesta;
  while (!respuesta.contains('\n') && respuesta.size() <= kMaxLinea) {
    char trozo[kMaxLinea];
    const ssize_t n = ::recv(fd.get(), trozo, sizeof trozo, 0);
    if (n > 0) {
      respuesta.append(trozo, int(n));
    } else if (n < 0 && errno == EINTR) {
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!esperar(fd.get(), POLLIN, limite)) return false;
    } else {
      break;
    }
  }
  return respuesta == kRespuesta;
}

}  // namespace platform
