#include "engine/assets/Bundle.h"

#include <QDirIterator>
#include <QResource>
#include <QtEndian>
#include <algorithm>

#include "common/util/Files.h"
#include "engine/assets/ResourceIndex.h"

namespace engine {
namespace {

const uchar* Bytes(const std::string& data) { return reinterpret_cast<const uchar*>(data.data()); }

// Qt takes data in memory on trust, so see first that its three sections lie inside it.
bool HasSoundHeader(const std::string& data) {
  constexpr size_t HeaderSize = 20;
  if (data.size() < HeaderSize || !data.starts_with("qres")) return false;
  return std::ranges::all_of(std::array{8, 12, 16},
                             [&](int field) { return qFromBigEndian<quint32>(Bytes(data) + field) <= data.size(); });
}

// All bundles share one tree, so that layouts can import each other. To tell what this one
// contributes, it is first mounted alone under a root of its own.
std::vector<std::string> ListAssets(const std::string& data) {
  const QString root = "/listing";
  std::vector<std::string> names;
  if (!QResource::registerResource(Bytes(data), root)) return names;
  for (QDirIterator file(':' + root, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
    names.push_back(file.next().mid(root.size() + 2).toStdString());
  QResource::unregisterResource(Bytes(data), root);
  std::ranges::stable_sort(names);
  return names;
}

}  // namespace

std::unique_ptr<Bundle> Bundle::Mount(std::string name, std::string data) {
  auto bundle = std::make_unique<Bundle>(Passkey{}, std::move(name), std::move(data));
  return bundle->Register() ? std::move(bundle) : nullptr;
}

std::unique_ptr<Bundle> Bundle::MountFile(const std::filesystem::path& file) {
  auto data = ReadFile(file);
  return data ? Mount(file.filename(), std::move(*data)) : nullptr;
}

Bundle::Bundle(Passkey, std::string name, std::string data) : m_name(std::move(name)), m_data(std::move(data)) {}

Bundle::~Bundle() {
  if (!m_mounted) return;
  ResourceIndex::Remove(m_assetNames);
  QResource::unregisterResource(Bytes(m_data));
}

bool Bundle::Register() {
  if (!HasSoundHeader(m_data)) return false;
  m_assetNames = ListAssets(m_data);
  m_mounted = QResource::registerResource(Bytes(m_data));
  if (m_mounted) ResourceIndex::Add(m_assetNames);
  return m_mounted;
}

}  // namespace engine
