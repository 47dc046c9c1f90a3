/*
 * Reads files whole and replaces them whole, creating folders and limiting permissions where
 * asked. A write goes to a draft beside the target, which is flushed and then renamed over it, so
 * a reader finds the old content or the new. A process that dies midway can leave its draft
 * behind, which `RemoveStaleDrafts` later recognises by name and age. Failures surface
 * differently: reading gives an empty result, writing and creating folders throw, and the
 * owner-only helpers return a failed stream or false.
 */
#include "common/util/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "common/core/ScopeExit.h"

namespace common {
namespace {

// A draft is the file's name with this suffix, whose X's mkostemp replaces with letters and digits.
constexpr std::string_view DraftSuffix = ".XXXXXX";

// For "a.txt", "a.txt.k3Xz9Q" matches with its 12 characters, while "a.txt.bak" is too short.
bool IsDraftOf(const std::string& candidate, const std::string& name) {
  if (candidate.size() != name.size() + DraftSuffix.size() || !candidate.starts_with(name + '.')) return false;
  return std::ranges::all_of(candidate.substr(name.size() + 1),
                             [](unsigned char letter) { return std::isalnum(letter) && letter < 0x80; });
}

bool WriteAll(int descriptor, std::string_view data) {
  while (!data.empty()) {
    // A call may take only part of the data; the loop goes on with the rest and repeats an
    // interrupted call.
    const ssize_t written = write(descriptor, data.data(), data.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) data.remove_prefix(written);
  }
  return true;
}

}  // namespace

// The size is taken from the file that was opened: a file replaced by another in between is read whole, old or new.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  // Checked before opening, because opening a pipe would wait for a writer.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) return std::nullopt;
  const std::streamoff size = stream.tellg();
  if (size < 0 || !stream.seekg(0)) return std::nullopt;
  std::string data(static_cast<size_t>(size), '\0');
  // A file that has shrunk since it was measured gives no value rather than a partial one.
  if (!stream.read(data.data(), size)) return std::nullopt;
  return data;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view data, FileAccess access) {
  const auto fail = [&] { throw std::system_error(errno, std::generic_category(), "Cannot write " + file.string()); };
  if (file.has_parent_path()) CreateFolders(file.parent_path(), access);

  // Kept in the target's folder, since a rename cannot cross file systems.
  std::string draft = file.string().append(DraftSuffix);
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);  // readable by its owner alone
  if (descriptor < 0) fail();
  // After a successful rename the draft's name is gone and the unlink finds nothing. On failure
  // the exception is built before this runs, so these calls cannot alter the error it carries.
  const ScopeExit cleanUp([&] {
    close(descriptor);
    unlink(draft.c_str());
  });
  if (access == FileAccess::Everyone && fchmod(descriptor, 0644) != 0) fail();
  // The flush must precede the rename, or a crash could leave the final name on incomplete data.
  if (!WriteAll(descriptor, data) || fdatasync(descriptor) != 0 || rename(draft.c_str(), file.c_str()) != 0) fail();
}

void CreateFolders(const std::filesystem::path& folder, FileAccess access) {
  if (folder.empty()) return;
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return;
  // Parents come first: for a/b/c, a and then a/b. The root is its own parent, hence the second
  // test.
  if (folder.has_parent_path() && folder.parent_path() != folder) CreateFolders(folder.parent_path(), access);
  // The umask may only take more away.
  if (mkdir(folder.c_str(), access == FileAccess::OwnerOnly ? 0700 : 0777) == 0) return;
  // Saved at once, as the folder check below may overwrite errno.
  const int failure = errno;
  if (failure == EEXIST && std::filesystem::is_directory(folder, error)) return;  // made meanwhile
  throw std::filesystem::filesystem_error(
      "Cannot create the folder", folder,
      std::error_code(failure == EEXIST ? ENOTDIR : failure, std::generic_category()));
}

std::ofstream OpenOwnerOnly(const std::filesystem::path& file, std::ios::openmode mode) {
  // Made before the stream opens it, which would make it as the umask leaves it.
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) {
    std::ofstream failed;
    failed.setstate(std::ios::failbit);
    return failed;
  }
  close(descriptor);
  // The file exists by now, so the mode decides about its content: `app` keeps it, plain `out`
  // empties it.
  return std::ofstream(file, mode | std::ios::out);
}

bool KeepToOwner(const std::filesystem::path& folder) {
  constexpr auto Others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
  std::error_code error;
  bool kept = true;
  // Takes away group and other rights only: 0755 becomes 0700. A failure is remembered while the
  // walk goes on.
  const auto tighten = [&kept](const std::filesystem::path& entry, std::filesystem::file_status status) {
    if ((status.permissions() & Others) == std::filesystem::perms::none) return;
    std::error_code failure;
    std::filesystem::permissions(entry, Others, std::filesystem::perm_options::remove, failure);
    kept = kept && !failure;
  };
  tighten(folder, std::filesystem::status(folder, error));
  if (error) return false;
  std::filesystem::recursive_directory_iterator entries(
      folder, std::filesystem::directory_options::skip_permission_denied, error);
  std::filesystem::recursive_directory_iterator end;
  for (kept = kept && !error; !error && entries != end; entries.increment(error)) {
    // Links are left alone, because changing permissions through one would affect its target,
    // perhaps outside the folder.
    const auto status = entries->symlink_status(error);
    if (!error && status.type() != std::filesystem::file_type::symlink) tighten(entries->path(), status);
  }
  return kept && !error;
}

std::vector<std::filesystem::path> RemoveStaleDrafts(const std::filesystem::path& file) {
  constexpr auto Stale = std::chrono::minutes(1);
  std::vector<std::filesystem::path> removed;
  std::error_code ignored;
  const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    if (!IsDraftOf(entry.path().filename().string(), file.filename().string())) continue;
    if (!entry.is_regular_file(ignored) || entry.is_symlink(ignored)) continue;
    const auto written = entry.last_write_time(ignored);
    // A younger draft may belong to a write that is still running.
    if (ignored || std::filesystem::file_time_type::clock::now() - written < Stale) continue;
    if (std::filesystem::remove(entry.path(), ignored)) removed.push_back(entry.path());
  }
  return removed;
}

}  // namespace common
