#include "client/startup/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "common/core/Format.h"

namespace client {

ProfileLock::ProfileLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "instance.lock";
  // Not handed on to the programs that the game opens, such as a browser, which would hold it after the game.
  m_file = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (m_file < 0) throw std::runtime_error(Format("cannot open {0}: {1}", file, std::strerror(errno)));
  if (flock(m_file, LOCK_EX | LOCK_NB) == 0) return;
  const int failure = errno;
  close(m_file);
  if (failure == EWOULDBLOCK)
    throw std::runtime_error(
        Format("the profile {0} is open already, in another window; a second player needs a "
               "profile of their own",
               folder));
  throw std::runtime_error(Format("cannot lock {0}: {1}", file, std::strerror(failure)));
}

ProfileLock::~ProfileLock() { close(m_file); }

}  // namespace client
