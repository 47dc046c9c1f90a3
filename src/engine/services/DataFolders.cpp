#include "engine/services/DataFolders.h"

#include <QStandardPaths>

namespace engine::DataFolders {
namespace {

std::filesystem::path chosen;

}  // namespace

void SetPersistent(const std::filesystem::path& folder) { chosen = std::filesystem::absolute(folder); }

std::filesystem::path Persistent() {
  if (!chosen.empty()) return chosen;
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/twinpath";
}

}  // namespace engine::DataFolders
