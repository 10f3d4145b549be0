// One running copy per user: the lock, and the call of a later copy through the socket
// beside it, answered by the first copy's event loop.

#include "platform/instanciaunica.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>

namespace {

const QString kNombre = QStringLiteral("PruebaLlamadas");

// A runtime folder of the test's own.
class Llamadas : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    antes_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir_.path()));
  }
  void TearDown() override {
    if (antes_.isEmpty())
      qunsetenv("XDG_RUNTIME_DIR");
    else
      qputenv("XDG_RUNTIME_DIR", antes_);
  }

  // Runs `llamada` on a thread of its own while this thread's event loop answers; its
  // result, or nullopt when it had not returned after ten seconds.
  template <class F>
  std::optional<bool> mientrasAtiende(F llamada) {
    std::atomic<int> resultado{-1};
    std::thread t([&] { resultado = llamada() ? 1 : 0; });
    const QDeadlineTimer limite(10000);
    while (resultado < 0 && !limite.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    t.join();
    if (resultado < 0) return std::nullopt;
    return resultado == 1;
  }

  QTemporaryDir dir_;
  QByteArray antes_;
};

// A socket file as a copy that crashed leaves it: bound, then closed.
bool socketAbandonado(const QString& ruta) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  const QByteArray r = QFile::encodeName(ruta);
  std::memcpy(a.sun_path, r.constData(), std::size_t(r.size()));
  const bool hecho = ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return hecho;
}

// Sends `linea` straight to the socket and returns what came back before it was closed.
QByteArray enviarCrudo(const QString& ruta, const QByteArray& linea) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  const QByteArray r = QFile::encodeName(ruta);
  std::memcpy(a.sun_path, r.constData(), std::size_t(r.size()));
  QByteArray recibido;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 &&
      ::send(fd, linea.constData(), std::size_t(linea.size()), MSG_NOSIGNAL) == linea.size()) {
    timeval espera{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
    char b[64];
    ssize_t n;
    while ((n = ::recv(fd, b, sizeof b, 0)) > 0) recibido.append(b, int(n));
    // Closed with part of a long line unread, the socket reports a reset: closed all the same.
    if (n < 0 && errno != ECONNRESET) recibido = "(no cerrada)";
  } else {
    recibido = "(sin conexion)";
  }
  ::close(fd);
  return recibido;
}

}  // namespace

TEST_F(Llamadas, LaLlamadaDeOtraCopiaCorreElManejadorYSeContesta) {
  platform::InstanciaUnica primera(kNombre);
  ASSERT_TRUE(primera.adquirida());
  // A socket left behind by a copy that crashed is replaced.
  ASSERT_TRUE(socketAbandonado(primera.rutaLlamadas()));
  int llamadas = 0;
  ASSERT_TRUE(primera.atenderLlamadas([&] { ++llamadas; }));

  // Only this user may reach it.
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(primera.rutaLlamadas()).constData(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Nothing of its making is left in the folder but the lock and the socket.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);

  const platform::InstanciaUnica segunda(kNombre);
  EXPECT_FALSE(segunda.adquirida());
  EXPECT_EQ(mientrasAtiende([&] { return segunda.llamarALaPrimera(10000); }), true);
  EXPECT_EQ(llamadas, 1);
  EXPECT_EQ(mientrasAtiende([&] { return segunda.llamarALaPrimera(10000); }), true);
  EXPECT_EQ(llamadas, 2);
}

TEST_F(Llamadas, OtraLineaNoEsUnaLlamada) {
  platform::InstanciaUnica primera(kNombre);
  int llamadas = 0;
  ASSERT_TRUE(primera.atenderLlamadas([&] { ++llamadas; }));
  for (const QByteArray& linea : {QByteArray("al frente ya\n"), QByteArray("hola\n"), QByteArray(200, 'x')}) {
    QByteArray recibido;
    EXPECT_EQ(mientrasAtiende([&] {
                recibido = enviarCrudo(primera.rutaLlamadas(), linea);
                return true;
              }),
              true);
    EXPECT_EQ(recibido, QByteArray()) << linea.constData();
  }
  EXPECT_EQ(llamadas, 0);
  // It still answers a real call afterwards.
  const platform::InstanciaUnica segunda(kNombre);
  EXPECT_EQ(mientrasAtiende([&] { return segunda.llamarALaPrimera(10000); }), true);
  EXPECT_EQ(llamadas, 1);
}

TEST_F(Llamadas, SinNadieQueAtiendaLaLlamadaFallaEnseguida) {
  QElapsedTimer reloj;
  QString socket;
  {
    // The lock held, nobody listening.
    platform::InstanciaUnica primera(kNombre);
    socket = primera.rutaLlamadas();
    const platform::InstanciaUnica segunda(kNombre);
    reloj.start();
    EXPECT_FALSE(segunda.llamarALaPrimera(5000));
    EXPECT_LT(reloj.elapsed(), 2000);
    ASSERT_TRUE(primera.atenderLlamadas([] {}));
    ASSERT_TRUE(QFile::exists(socket));
  }
  EXPECT_FALSE(QFile::exists(socket)) << "the holder removes its socket when it ends";
  // A socket file of a copy that is gone.
  ASSERT_TRUE(socketAbandonado(socket));
  const platform::InstanciaUnica tercera(kNombre);
  reloj.start();
  EXPECT_FALSE(tercera.llamarALaPrimera(5000));
  EXPECT_LT(reloj.elapsed(), 2000);
}
