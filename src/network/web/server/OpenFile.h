#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace network {

// A file opened once for an answer: what is sent is the file that was opened, and its size is that file's, whatever
// takes its name meanwhile. Copies share the one descriptor, which closes with the last of them.
class OpenFile {
 public:
  // None for a file that is missing or is not a regular file.
  static std::optional<OpenFile> Open(const std::filesystem::path& path);

  int64_t Size() const { return m_size; }
  // Fills `into` from `offset` on, and returns how much it read: less only where the file ends, or has been cut short
  // since it was opened.
  size_t Read(int64_t offset, std::span<char> into) const;

 private:
  struct Descriptor {
    explicit Descriptor(int number) : Number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
    const int Number;
  };

  OpenFile(std::shared_ptr<const Descriptor> descriptor, int64_t size)
      : m_descriptor(std::move(descriptor)), m_size(size) {}

  std::shared_ptr<const Descriptor> m_descriptor;
  int64_t m_size = 0;
};

}  // namespace network
