#include "common/util/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "common/core/ScopeExit.h"

namespace common {
namespace {

bool WriteAll(int descriptor, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = write(descriptor, data.data(), data.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) data.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string data(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(data.data(), std::ssize(data))) return std::nullopt;
  return data;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view data, FileAccess access) {
  const auto fail = [&] { throw std::system_error(errno, std::generic_category(), "Cannot write " + file.string()); };
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());

  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);  // readable by its owner alone
  if (descriptor < 0) fail();
  const ScopeExit cleanUp([&] {
    close(descriptor);
    unlink(draft.c_str());
  });
  if (access == FileAccess::Everyone && fchmod(descriptor, 0644) != 0) fail();
  if (!WriteAll(descriptor, data) || fdatasync(descriptor) != 0 || rename(draft.c_str(), file.c_str()) != 0) fail();
}

}  // namespace common
