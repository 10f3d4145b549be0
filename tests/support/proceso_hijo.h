#pragma once
// What a test does in a process of its own, where a signal may end it without ending the
// test program: EnProcesoHijo runs a function in a forked child and gives how it ended;
// SenalIgnorada reads from /proc whether a running process ignores a signal.

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

struct FinDelHijo {
  bool salio = false;  // ended by _exit: codigo holds the status
  int codigo = -1;
  int senal = 0;       // the signal that ended it, 0 when it exited
};

// Runs cuerpo in a forked child, with SIGXFSZ at its default action as a freshly started
// program has it, and waits for it. The child ends with cuerpo's result (0..255) and runs
// no destructor of the test program.
inline FinDelHijo EnProcesoHijo(const std::function<int()>& cuerpo) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    _exit(cuerpo() & 0xff);
  }
  FinDelHijo fin;
  int estado = 0;
  if (pid < 0 || waitpid(pid, &estado, 0) != pid) return fin;
  if (WIFEXITED(estado)) {
    fin.salio = true;
    fin.codigo = WEXITSTATUS(estado);
  } else if (WIFSIGNALED(estado)) {
    fin.senal = WTERMSIG(estado);
  }
  return fin;
}

// True once the process pid ignores senal (its SigIgn mask in /proc), waiting up to ms
// for it to get there.
inline bool SenalIgnorada(qint64 pid, int senal, int ms = 30000) {
  QElapsedTimer reloj;
  reloj.start();
  for (;;) {
    QFile estado(QStringLiteral("/proc/%1/status").arg(pid));
    if (estado.open(QIODevice::ReadOnly)) {
      for (const QByteArray& l : estado.readAll().split('\n')) {
        if (!l.startsWith("SigIgn:")) continue;
        bool ok = false;
        const qulonglong mascara = l.mid(7).trimmed().toULongLong(&ok, 16);
        if (ok && (mascara >> (senal - 1)) & 1) return true;
      }
    }
    if (reloj.elapsed() > ms) return false;
    QThread::msleep(20);
  }
}
