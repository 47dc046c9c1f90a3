#include "engine/assets/PaintedSprites.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "common/async/MessageLooper.h"
#include "common/core/Format.h"
#include "common/core/ScopeExit.h"
#include "common/core/log/Logger.h"
#include "common/crypto/Hash.h"
#include "common/util/Files.h"

namespace engine::PaintedSprites {
namespace {

// A file: this header, the key, then the premultiplied ARGB pixels row by row, which the check covers.
struct Header {
  char Magic[8];
  uint32_t Width, Height, KeyBytes, Unused;
  uint64_t Check;
};
constexpr char Magic[8] = {'T', 'P', 'S', 'P', 'R', 'T', '2', '\n'};
constexpr uint32_t LargestSide = 4096, LongestKey = 64 << 10;
constexpr std::string_view Extension = ".picture", DraftExtension = ".draft";
// What waits to be written after the frame that painted it; beyond that, a picture is painted again at the next launch.
constexpr uint64_t MostWaitingBytes = uint64_t{8} << 20;

struct Waiting {
  std::string Key;
  std::filesystem::path File;
  std::string Data;
};

struct PaintedStore {
  std::mutex lock;
  std::filesystem::path folder;
  uint64_t mostBytes = 0;
  std::optional<uint64_t> bytes;  // in the folder, once counted
  std::vector<Waiting> waiting;
  uint64_t waitingBytes = 0;
};

PaintedStore& PaintedState() {
  static PaintedStore store;
  return store;
}

std::filesystem::path FileOf(const PaintedStore& store, std::string_view key) {
  return store.folder / (common::Hash::Md5(key) + std::string(Extension));
}

// Catches a damaged file, not a forged one, at a few instructions for eight bytes: a CRC took a tenth of the reading.
uint64_t CheckOf(std::span<const uint32_t> pixels) {
  constexpr uint64_t Odd = 0x9e3779b97f4a7c15;
  uint64_t check = pixels.size() * Odd;
  size_t i = 0;
  for (; i + 2 <= pixels.size(); i += 2) {
    uint64_t word = 0;
    std::memcpy(&word, &pixels[i], sizeof word);
    check = (check ^ word) * Odd;
    check ^= check >> 29;
  }
  if (i < pixels.size()) check = (check ^ pixels[i]) * Odd;
  return check ^ (check >> 32);
}

// Reads exactly `size` bytes at the descriptor's place; false at the end or on an error.
bool ReadExactly(int descriptor, void* into, size_t size) {
  auto* at = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t read = ::read(descriptor, at, size);
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return false;
    at += read;
    size -= size_t(read);
  }
  return true;
}

std::vector<std::filesystem::directory_entry> Pictures(const std::filesystem::path& folder) {
  std::vector<std::filesystem::directory_entry> found;
  std::error_code failure;
  for (std::filesystem::directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure)) {
    if (it->path().extension() == Extension && it->is_regular_file(failure)) found.push_back(*it);
  }
  return found;
}

uint64_t SizeOf(const std::filesystem::directory_entry& entry) {
  std::error_code failure;
  const auto size = entry.file_size(failure);
  return failure ? 0 : size;
}

// A draft that a game ended in the middle of writing left behind; a minute is far longer than a write takes.
void RemoveOldDrafts(const std::filesystem::path& folder) {
  std::error_code failure;
  const auto before = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
  for (std::filesystem::directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure)) {
    std::error_code old;
    if (it->path().extension() == DraftExtension && it->last_write_time(old) < before && !old)
      std::filesystem::remove(it->path(), old);
  }
}

// A cache needs no more than a whole file or none, which the rename gives: no wait for the disk.
bool WriteWhole(const std::filesystem::path& file, std::string_view data) {
  const std::filesystem::path draft = Format("{0}.{1}{2}", file.string(), ::getpid(), DraftExtension);
  const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor < 0) return false;
  bool written = true;
  while (written && !data.empty()) {
    const ssize_t count = ::write(descriptor, data.data(), data.size());
    if (count < 0 && errno == EINTR) continue;
    written = count > 0;
    if (written) data.remove_prefix(size_t(count));
  }
  written = ::close(descriptor) == 0 && written && ::rename(draft.c_str(), file.c_str()) == 0;
  if (!written) ::unlink(draft.c_str());
  return written;
}

// Makes room for `incoming` more bytes, removing the pictures used longest ago down to three quarters of the bound.
void MakeRoom(PaintedStore& store, uint64_t incoming) {
  if (!store.bytes) {
    store.bytes = 0;
    for (const auto& entry : Pictures(store.folder)) *store.bytes += SizeOf(entry);
    RemoveOldDrafts(store.folder);
  }
  if (*store.bytes + incoming <= store.mostBytes) return;
  auto pictures = Pictures(store.folder);
  const auto usedAt = [](const std::filesystem::directory_entry& entry) {
    std::error_code failure;
    return entry.last_write_time(failure);
  };
  std::ranges::sort(pictures, {}, usedAt);
  uint64_t bytes = 0;
  for (const auto& entry : pictures) bytes += SizeOf(entry);
  for (const auto& entry : pictures) {
    if (bytes + incoming <= store.mostBytes / 4 * 3) break;
    std::error_code failure;
    const uint64_t size = SizeOf(entry);
    if (std::filesystem::remove(entry.path(), failure)) bytes -= std::min(bytes, size);
  }
  store.bytes = bytes;
}

void Forget(PaintedStore& store, const std::filesystem::path& file, const char* why) {
  std::error_code failure;
  const auto size = std::filesystem::file_size(file, failure);
  if (!std::filesystem::remove(file, failure)) return;
  if (store.bytes) *store.bytes -= std::min<uint64_t>(*store.bytes, size);
  Logger::LogInfo("Removed the painted sprite {0}, as {1}; it is painted again", file.filename(), why);
}

}  // namespace

void SetFolder(const std::filesystem::path& folder, uint64_t mostBytes) {
  PaintedStore& store = PaintedState();
  const std::scoped_lock held(store.lock);
  store.folder = folder;
  store.mostBytes = mostBytes;
  store.bytes.reset();
  store.waiting.clear();
  store.waitingBytes = 0;
  try {
    if (!folder.empty()) CreateFolders(folder);
  } catch (const std::filesystem::filesystem_error&) {  // each picture then fails to be kept, alone
  }
}

bool IsKeeping() {
  PaintedStore& store = PaintedState();
  const std::scoped_lock held(store.lock);
  return !store.folder.empty();
}

Picture Find(std::string_view key) {
  PaintedStore& store = PaintedState();
  const std::scoped_lock held(store.lock);
  if (store.folder.empty()) return {};
  for (const Waiting& picture : store.waiting) {
    if (picture.Key != key) continue;
    Header header{};
    std::memcpy(&header, picture.Data.data(), sizeof header);
    Picture found{header.Width, header.Height,
                  std::make_unique_for_overwrite<uint32_t[]>(size_t{header.Width} * header.Height)};
    std::memcpy(found.Pixels.get(), picture.Data.data() + sizeof header + key.size(), found.View().size_bytes());
    return found;
  }
  const std::filesystem::path file = FileOf(store, key);
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return {};
  const ScopeExit closing([&] { ::close(descriptor); });
  struct stat status {};
  Header header{};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return {};
  if (!ReadExactly(descriptor, &header, sizeof header)) return Forget(store, file, "it is cut short"), Picture();
  const bool sized = header.Width > 0 && header.Width <= LargestSide && header.Height > 0 &&
                     header.Height <= LargestSide && header.KeyBytes <= LongestKey;
  const size_t pixels = size_t{header.Width} * header.Height;
  if (std::memcmp(header.Magic, Magic, sizeof Magic) != 0 || !sized ||
      uint64_t(status.st_size) != sizeof header + header.KeyBytes + pixels * 4)
    return Forget(store, file, "it is not a whole picture of this game's"), Picture();
  std::string kept(header.KeyBytes, '\0');
  if (!ReadExactly(descriptor, kept.data(), kept.size())) return Forget(store, file, "it is cut short"), Picture();
  if (kept != key) return {};  // another picture whose key has the same digest: painted anew, and this one replaced

  Picture picture{header.Width, header.Height, std::make_unique_for_overwrite<uint32_t[]>(pixels)};
  if (!ReadExactly(descriptor, picture.Pixels.get(), pixels * 4) || CheckOf(picture.View()) != header.Check)
    return Forget(store, file, "its pixels are damaged"), Picture();
  // Its time is when it was last used, so that the bound removes the pictures used longest ago.
  std::error_code failure;
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), failure);
  return picture;
}

void Keep(std::string_view key, uint32_t width, uint32_t height, std::span<const uint32_t> pixels) {
  PaintedStore& store = PaintedState();
  const std::scoped_lock held(store.lock);
  if (store.folder.empty() || key.size() > LongestKey || width == 0 || height == 0 || width > LargestSide ||
      height > LargestSide || pixels.size() != size_t{width} * height)
    return;

  const Header header{{}, width, height, uint32_t(key.size()), 0, CheckOf(pixels)};
  std::string data(sizeof header, '\0');
  std::memcpy(data.data(), &header, sizeof header);
  std::memcpy(data.data(), Magic, sizeof Magic);
  data.append(key).append(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
  if (data.size() > store.mostBytes || store.waitingBytes + data.size() > MostWaitingBytes) return;

  // Written once the frame that painted it is over, on the main thread, whichever thread draws.
  if (store.waiting.empty()) MessageLooper::Instance().Post(&WriteWaiting, "painted sprites");
  store.waitingBytes += data.size();
  store.waiting.push_back({std::string(key), FileOf(store, key), std::move(data)});
}

void WriteWaiting() {
  PaintedStore& store = PaintedState();
  const std::scoped_lock held(store.lock);
  std::vector<Waiting> waiting = std::exchange(store.waiting, {});
  store.waitingBytes = 0;
  // A profile removed under a running game, as a test's, is not made again.
  std::error_code failure;
  if (store.folder.empty() || !std::filesystem::is_directory(store.folder, failure)) return;
  for (const Waiting& picture : waiting) {
    MakeRoom(store, picture.Data.size());
    if (!WriteWhole(picture.File, picture.Data)) {
      Logger::LogWarning("Painted sprites cannot be kept in {0}: {1}", store.folder, std::strerror(errno));
      store.folder.clear();  // nor will the next ones be
      return;
    }
    *store.bytes += picture.Data.size();
  }
}

}  // namespace engine::PaintedSprites
