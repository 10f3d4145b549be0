#pragma once
// A full disk without root: for the life of the object no file of this process can grow
// past `bytes` (RLIMIT_FSIZE), and the signal that limit raises is ignored, so a write
// past it fails with EFBIG as a write on a full disk fails with ENOSPC.

#include <csignal>
#include <sys/resource.h>

class DiscoLleno {
 public:
  explicit DiscoLleno(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &antes_);
    senal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = antes_;
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~DiscoLleno() {
    setrlimit(RLIMIT_FSIZE, &antes_);
    std::signal(SIGXFSZ, senal_);
  }
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;

 private:
  rlimit antes_{};
  void (*senal_)(int) = nullptr;
};
