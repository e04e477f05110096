// Threads the host starts for its own work take none of the process's signals: those reach the threads
// of the program, whose handlers read what those threads keep. While one of these lives, threads started
// by the calling thread begin with every signal blocked; the calling thread's own mask is as before once
// it ends. One implementation is built, chosen by the build for the target system.
#pragma once

#include <cstddef>

namespace host {

class QuietThreadStart {
 public:
  QuietThreadStart();
  ~QuietThreadStart();
  QuietThreadStart(const QuietThreadStart&) = delete;
  QuietThreadStart& operator=(const QuietThreadStart&) = delete;

 // Room for the system's signal mask.
  static constexpr std::size_t kMaskBytes = 128;

 private:
  alignas(8) unsigned char saved_[kMaskBytes];  // the calling thread's mask before
};

}  // namespace host
