/*
 * Runs the table managers on the shipped config folder through a loader that looks first in the
 * test's own replacements.
 */
#include "support/models/ShippedTables.h"

#include "common/config/FolderConfigLoader.h"
#include "models/Tables.h"
#include "support/common/Folders.h"

namespace support {
namespace {

class Loader : public common::FolderConfigLoader {
 public:
  explicit Loader(std::map<std::string, std::string> replacements)
      : FolderConfigLoader(ConfigFolder()), m_replacements(std::move(replacements)) {}

  std::optional<std::string> Load(const std::string& file) override {
    // The name must match exactly what the tables ask for; other files come from the folder.
    const auto found = m_replacements.find(file);
    return found == m_replacements.end() ? FolderConfigLoader::Load(file) : found->second;
  }

 private:
  std::map<std::string, std::string> m_replacements;
};

}  // namespace

std::filesystem::path ConfigFolder() { return SourceFolder() / "content" / "Config"; }

ShippedTables::ShippedTables(std::map<std::string, std::string> replacements) {
  try {
    models::Tables::Start(common::New<Loader>(std::move(replacements)));
  } catch (...) {
    // A constructor that throws gets no destructor call, so whatever Start had set up is stopped
    // here.
    models::Tables::Stop();
    throw;
  }
}

ShippedTables::~ShippedTables() { models::Tables::Stop(); }

}  // namespace support
