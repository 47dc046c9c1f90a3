#include "engine/assets/Bundle.h"

#include <QDirIterator>
#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/assets/ResourceIndex.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Qt takes data in memory on trust, so see first that its three sections lie inside it.
bool HasSoundHeader(const uchar* data, size_t size) {
  constexpr size_t HeaderSize = 20;
  if (size < HeaderSize || std::memcmp(data, "qres", 4) != 0) return false;
  return std::ranges::all_of(std::array{8, 12, 16},
                             [&](int field) { return qFromBigEndian<quint32>(data + field) <= size; });
}

// All bundles share one tree, so that layouts can import each other. To tell what this one
// contributes, it is first mounted alone under a root of its own.
std::vector<std::string> ListAssets(const uchar* data) {
  const QString root = "/listing";
  std::vector<std::string> names;
  if (!QResource::registerResource(data, root)) return names;
  for (QDirIterator file(':' + root, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
    names.push_back(file.next().mid(root.size() + 2).toStdString());
  QResource::unregisterResource(data, root);
  std::ranges::stable_sort(names);
  return names;
}

// Hands back the pages of a mapping of a bundle's file, which are read from the file again when they are touched.
void Release(const uchar* mapping, size_t size) {
  madvise(const_cast<uchar*>(mapping), size, MADV_DONTNEED);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

// The mapped files, for `ReleaseCopied`: reads may come from any thread.
struct Mappings {
  std::mutex Guard;
  std::vector<std::pair<const uchar*, size_t>> Ranges;

  static Mappings& Instance() {
    static Mappings mappings;
    return mappings;
  }
};

}  // namespace

// The file's cache may hold its pages in blocks of up to 2 MiB, and a touch of any page maps its whole block, so
// handing back the pages of the copy alone would leave those around it mapped, and a later touch of a neighbour would
// bring the copy's back. The mapping is private and never written, so all of it goes: what is used again is read from
// the cache, without a copy.
void Bundle::ReleaseCopied(const void* data, size_t size) {
  const auto start = reinterpret_cast<uintptr_t>(data);
  Mappings& mappings = Mappings::Instance();
  const std::lock_guard lock(mappings.Guard);
  for (const auto& [bytes, length] : mappings.Ranges) {
    const auto from = reinterpret_cast<uintptr_t>(bytes);
    if (from <= start && start + size <= from + length) Release(bytes, length);
  }
}

std::unique_ptr<Bundle> Bundle::Mount(std::string name, std::string data) {
  auto bundle = std::make_unique<Bundle>(Passkey{}, std::move(name), std::move(data));
  return bundle->Register() ? std::move(bundle) : nullptr;
}

std::unique_ptr<Bundle> Bundle::MountFile(const std::filesystem::path& file, std::string name) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  void* mapping = MAP_FAILED;
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
    mapping = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
  close(descriptor);
  if (mapping == MAP_FAILED) return nullptr;
  auto bundle = std::make_unique<Bundle>(Passkey{}, name.empty() ? file.filename().string() : std::move(name), mapping,
                                         static_cast<size_t>(status.st_size));
  return bundle->Register() ? std::move(bundle) : nullptr;
}

Bundle::Bundle(Passkey, std::string name, std::string data) : m_name(std::move(name)), m_data(std::move(data)) {}

Bundle::Bundle(Passkey, std::string name, const void* mapping, size_t size)
    : m_name(std::move(name)), m_mapping(mapping), m_mappedSize(size) {
  Mappings& mappings = Mappings::Instance();
  const std::lock_guard lock(mappings.Guard);
  mappings.Ranges.emplace_back(static_cast<const uchar*>(mapping), size);
}

Bundle::~Bundle() {
  if (m_mounted) {
    ResourceIndex::Remove(m_assetNames);
    QResource::unregisterResource(Bytes());
  }
  if (!m_mapping) return;
  {
    Mappings& mappings = Mappings::Instance();
    const std::lock_guard lock(mappings.Guard);
    std::erase(mappings.Ranges, std::pair(static_cast<const uchar*>(m_mapping), m_mappedSize));
  }
  munmap(const_cast<void*>(m_mapping), m_mappedSize);
}

const uchar* Bundle::Bytes() const {
  return static_cast<const uchar*>(m_mapping ? m_mapping : static_cast<const void*>(m_data.data()));
}

bool Bundle::Register() {
  if (!HasSoundHeader(Bytes(), Size())) return false;
  m_assetNames = ListAssets(Bytes());
  m_mounted = QResource::registerResource(Bytes());
  if (m_mounted) ResourceIndex::Add(m_assetNames);
  // What the mounting touched, its header, its tree and the start of each file, is not kept mapped either.
  if (m_mapping) Release(static_cast<const uchar*>(m_mapping), m_mappedSize);
  return m_mounted;
}

}  // namespace engine
