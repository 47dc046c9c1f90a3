/*
 * Reads a settings file into one ordered map, and SaveCfg writes the whole map back to the path
 * that loading set. SetCfg therefore changes only memory until SaveCfg runs.
 */
#include "client/ui/settings/CfgFile.h"

#include "common/core/Format.h"
#include "common/core/Strings.h"
#include "common/util/Files.h"

namespace client {

void CfgFile::LoadCfgFile2Dict(const std::filesystem::path& folder, const std::string& name) {
  m_entries.clear();
  m_file = folder / name;
  // The map is empty by now, so this writes an empty file for the read below.
  if (!exists(m_file)) SaveCfg();

  auto lines = Split(ReplaceAll(ReadFile(m_file).value(), "\r\n", "\n"), '\n');
  if (lines.back().empty()) lines.pop_back();
  int32_t comments = 0;
  for (const std::string& line : lines) {
    const size_t equals = line.find('=');
    if (line.starts_with(';') || equals == line.npos) {
      // Kept whole under ";0", ";1" and so on, which SaveCfg recognises by the semicolon and
      // writes without a key.
      m_entries[Format(";{0}", comments++)] = line;
    } else {
      // Only the first equals sign splits: "a=b=c" gives the key "a" and the value "b=c".
      m_entries[line.substr(0, equals)] = line.substr(equals + 1);
    }
  }
}

void CfgFile::SaveCfg() const {
  std::string text;
  for (const auto& [key, value] : m_entries) {
    if (!key.starts_with(';')) text.append(key).append("=");
    text.append(value).append("\n");
  }
  WriteFileAtomically(m_file, text);
}

std::optional<std::string> CfgFile::GetCfgValue(const std::string& key) const {
  return IsCfgDictEmpty() ? std::nullopt : std::optional(m_entries.GetOrDefault(key));
}

}  // namespace client
