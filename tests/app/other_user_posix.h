// Another user than the one the tests run as, for the tests of files that user leaves in a folder the
// program writes into: "nobody", taken on by a child process where the tests run as root.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace vxhost {

struct OtherUser {
  uid_t user;
  gid_t group;
};

// The user "nobody", when the tests may act as it (they run as root); otherwise nothing, and `r_whyNot`
// says why.
inline std::optional<OtherUser> Nobody(std::string& r_whyNot) {
  if (::geteuid() != 0) {
    r_whyNot = "acting as another user takes root, and the tests run as user " + std::to_string(::geteuid());
    return std::nullopt;
  }
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) {
    r_whyNot = "this system has no user 'nobody'";
    return std::nullopt;
  }
  return OtherUser{nobody->pw_uid, nobody->pw_gid};
}

// Runs `work` in a child process as `user`; whether it ran there and answered true.
template <typename Work>
bool RunAs(const OtherUser& user, Work work) {
  const pid_t child = ::fork();
  if (child == 0) {
    const bool became = ::setgroups(0, nullptr) == 0 && ::setgid(user.group) == 0 && ::setuid(user.user) == 0;
    ::_exit(became && work() ? 0 : 1);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vxhost
