#include "engine/services/DataFolders.h"

#include <QStandardPaths>

#include "common/core/Format.h"
#include "common/core/log/Logger.h"
#include "common/util/Files.h"
#include "engine/assets/PaintedSprites.h"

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
  // Settings that cannot be saved would be lost without a word, so the profile is refused at once. What it holds is its
  // user's alone, whoever made its folder and however an earlier start left it; the layouts' folder is made here, as
  // Qt would make it as the umask leaves it.
  try {
    CreateFolders(folder);
    CreateFolders(LayoutCache());
    if (!KeepToOwner(folder)) Logger::LogWarning("Others than its owner may read some of the data folder {0}", folder);
    const std::filesystem::path probe = folder / ".writable";
    ClearDrafts(probe);
    WriteFileAtomically(probe, "");
    std::filesystem::remove(probe);
  } catch (const std::system_error& failure) {
    throw std::runtime_error(Format("cannot write in the data folder {0}: {1}", folder, failure.code().message()));
  }
  // Qt reads this once, when it first compiles a layout. A layout is known there by its path and the time stamp that
  // the packer made from its content, so a changed layout is compiled again.
  qputenv("QML_DISK_CACHE_PATH", QByteArray::fromStdString(LayoutCache().string()));
  PaintedSprites::SetFolder(SpriteCache());
}

void ClearDrafts(const std::filesystem::path& file) {
  for (const auto& draft : RemoveStaleDrafts(file))
    Logger::LogInfo("Removed {0}, the draft of a save that was cut short", draft.filename());
}

// What a damaged file still holds may be rescued by hand: a guest's installation id is their only key to their account.
void SetAsideDamaged(const std::filesystem::path& file, std::string_view consequence) {
  std::filesystem::path copy = file.string() + ".damaged";
  for (int number = 2; std::filesystem::exists(copy); ++number) copy = Format("{0}.damaged.{1}", file, number);
  std::error_code failure;
  std::filesystem::rename(file, copy, failure);
  if (failure) return Logger::LogWarning("{0} is damaged, and cannot be set aside: {1}", file, failure.message());
  Logger::LogWarning("{0} is damaged: it is kept as {1}, and {2}", file, copy.filename(), consequence);
}

}  // namespace engine::DataFolders
