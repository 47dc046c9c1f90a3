#include "engine/services/DataFolders.h"

#include <QStandardPaths>

#include "common/core/Format.h"
#include "common/util/Files.h"

namespace engine::DataFolders {
namespace {

std::filesystem::path chosen;

}  // namespace

void SetPersistent(const std::filesystem::path& folder) { chosen = std::filesystem::absolute(folder); }

std::filesystem::path Persistent() {
  if (!chosen.empty()) return chosen;
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/twinpath";
}

void Prepare() {
  const std::filesystem::path folder = Persistent();
  // Settings that cannot be saved would be lost without a word, so the profile is refused at once.
  try {
    const std::filesystem::path probe = folder / ".writable";
    WriteFileAtomically(probe, "");
    std::filesystem::remove(probe);
  } catch (const std::system_error& failure) {
    throw std::runtime_error(Format("cannot write in the data folder {0}: {1}", folder, failure.code().message()));
  }
}

}  // namespace engine::DataFolders
