#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A set of assets that is mounted for as long as this object lives. Whatever was read or built from it is a copy, so it
// may be dropped while those objects are still on screen.
// Layouts are code: mount only data whose origin has been checked.
class Bundle {
 public:
  // Both answer null when the data is not a bundle. A file is mapped, not read: only the parts that are used take
  // memory, and the system may drop them and read them again. It must not be changed in place while mounted (a new
  // version is written beside it and renamed); the name is the file's unless given.
  static std::unique_ptr<Bundle> Mount(std::string name, std::string data);
  static std::unique_ptr<Bundle> MountFile(const std::filesystem::path& file, std::string name = {});

  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;
  ~Bundle();

  // For data just copied out of a mounted bundle: where it lies in a mapped file, the mapping's pages are handed back,
  // and read from the file again should they ever be needed. Anything else is left as it is.
  static void ReleaseCopied(const void* data, size_t size);

  const std::string& Name() const { return m_name; }
  // Full names in ordinal order, such as "Assets/Resource/Config/Misc.json".
  const std::vector<std::string>& AssetNames() const { return m_assetNames; }

 private:
  struct Passkey {};

 public:
  Bundle(Passkey, std::string name, std::string data);
  Bundle(Passkey, std::string name, const void* mapping, size_t size);

 private:
  const unsigned char* Bytes() const;
  size_t Size() const { return m_mapping ? m_mappedSize : m_data.size(); }
  bool Register();

  std::string m_name;
  std::string m_data;               // in memory, or
  const void* m_mapping = nullptr;  // the pages of a file
  size_t m_mappedSize = 0;
  std::vector<std::string> m_assetNames;
  bool m_mounted = false;
};

}  // namespace engine
