#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A set of assets that is mounted from memory for as long as this object lives. Whatever was read or
// built from it is a copy, so it may be dropped while those objects are still on screen.
// Layouts are code: mount only data whose origin has been checked.
class Bundle {
 public:
  // Both answer null when the data is not a bundle.
  static std::unique_ptr<Bundle> Mount(std::string name, std::string data);
  static std::unique_ptr<Bundle> MountFile(const std::filesystem::path& file);

  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;
  ~Bundle();

  const std::string& Name() const { return m_name; }
  // Full names in ordinal order, such as "Assets/Resource/Config/Misc.json".
  const std::vector<std::string>& AssetNames() const { return m_assetNames; }

 private:
  struct Passkey {};

 public:
  Bundle(Passkey, std::string name, std::string data);

 private:
  bool Register();

  std::string m_name;
  std::string m_data;
  std::vector<std::string> m_assetNames;
  bool m_mounted = false;
};

}  // namespace engine
