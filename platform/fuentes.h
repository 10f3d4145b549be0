#pragma once
// The system's font configuration, read ahead on a thread of its own.
//
// The first text a window draws makes Qt read the font configuration (some fifty files
// and the font caches: about 10 ms). Nothing of it depends on the program, so a start-up
// begins it on a thread while the application object is made and the data folder is
// read; Qt then finds it done. Where the library is not there, this does nothing.

#include <thread>

namespace platform {

class LecturaDeFuentes {
 public:
  LecturaDeFuentes();
  ~LecturaDeFuentes();  // waits for the reading, if it still goes on
  LecturaDeFuentes(const LecturaDeFuentes&) = delete;
  LecturaDeFuentes& operator=(const LecturaDeFuentes&) = delete;

 private:
  std::thread hilo_;
};

}  // namespace platform
