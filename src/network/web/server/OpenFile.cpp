/*
 * Opens a regular file for reading and reads from absolute offsets, so copies that share one
 * descriptor have no common position to disturb.
 */
#include "network/web/server/OpenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace network {

std::optional<OpenFile> OpenFile::Open(const std::filesystem::path& path) {
  const int number = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (number < 0) return std::nullopt;
  // Owned from here on, so the refusal of a directory or device below also closes the descriptor.
  auto descriptor = std::make_shared<const Descriptor>(number);
  struct stat status {};
  if (fstat(number, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return OpenFile(std::move(descriptor), static_cast<int64_t>(status.st_size));
}

OpenFile::Descriptor::~Descriptor() { close(Number); }

size_t OpenFile::Read(int64_t offset, std::span<char> into) const {
  size_t read = 0;
  while (read < into.size()) {
    const ssize_t got =
        pread(m_descriptor->Number, into.data() + read, into.size() - read, offset + static_cast<int64_t>(read));
    if (got < 0 && errno == EINTR) continue;
    // Zero is the file's end; another error also stops here, leaving a short count.
    if (got <= 0) break;
    read += static_cast<size_t>(got);
  }
  return read;
}

}  // namespace network
