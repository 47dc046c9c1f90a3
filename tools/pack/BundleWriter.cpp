#include "pack/BundleWriter.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "common/crypto/Hash.h"

namespace pack {
namespace {

struct Entry {
  std::string Name;
  const std::string* Data = nullptr;  // null for a folder
  std::vector<Entry> Children;

  Entry& Child(const std::string& name) {
    const auto found = std::ranges::find(Children, name, &Entry::Name);
    return found != Children.end() ? *found : Children.emplace_back(Entry{name, nullptr, {}});
  }
};

// Qt finds a name among its siblings by a binary search on this hash.
uint32_t NameHash(const std::string& name) {
  uint32_t hash = 0;
  for (const unsigned char c : name) {
    if (c >= 0x80) throw std::runtime_error(name + ": file names must be ASCII");
    hash = (hash << 4) + c;
    hash ^= (hash & 0xf0000000) >> 23;
    hash &= 0x0fffffff;
  }
  return hash;
}

void Put(std::string& out, size_t value, int bytes) {
  while (bytes-- > 0) out.push_back(static_cast<char>(value >> (8 * bytes)));
}

void PutName(std::string& out, const std::string& name) {
  Put(out, name.size(), 2);
  Put(out, NameHash(name), 4);
  for (const char c : name) Put(out, c, 2);
}

// A file's time stamp is made from its content, so that the same assets still give the same bytes, and a changed file
// has another stamp. Qt keeps a layout compiled on disk for as long as its stamp stays the same.
uint64_t ContentStamp(const std::string& data) {
  constexpr int Digits = 10;  // 40 bits of milliseconds, a valid time
  return std::stoull(common::Hash::Md5(data).substr(0, Digits), nullptr, 16) + 1;
}

Entry BuildTree(const Assets& assets) {
  Entry root;
  for (const auto& [name, data] : assets) {
    Entry* entry = &root;
    for (const auto& segment : fs::path("Assets/Resource") / name) entry = &entry->Child(segment);
    entry->Data = &data;
  }
  return root;
}

}  // namespace

std::string WriteBundle(const Assets& assets) {
  constexpr size_t FormatVersion = 2, HeaderSize = 20, FolderFlag = 2, AnyTerritory = 0, LanguageC = 1;
  Entry root = BuildTree(assets);
  std::string tree, data, names;

  // Breadth first, so that the children of each folder are neighbours.
  size_t queued = 1;
  for (std::deque<Entry*> queue{&root}; !queue.empty(); queue.pop_front()) {
    Entry& entry = *queue.front();
    Put(tree, names.size(), 4);
    PutName(names, entry.Name);
    Put(tree, entry.Data ? 0 : FolderFlag, 2);
    if (entry.Data) {
      Put(tree, AnyTerritory, 2);
      Put(tree, LanguageC, 2);
      Put(tree, data.size(), 4);
      Put(data, entry.Data->size(), 4);
      data += *entry.Data;
    } else {
      Put(tree, entry.Children.size(), 4);
      Put(tree, queued, 4);
      queued += entry.Children.size();
      std::ranges::stable_sort(entry.Children, {}, [](const Entry& child) { return NameHash(child.Name); });
      for (auto& child : entry.Children) queue.push_back(&child);
    }
    Put(tree, entry.Data ? ContentStamp(*entry.Data) : 0, 8);
  }

  std::string bundle = "qres";
  for (const size_t field :
       {FormatVersion, HeaderSize, HeaderSize + tree.size(), HeaderSize + tree.size() + data.size()})
    Put(bundle, field, 4);
  return bundle + tree + data + names;
}

}  // namespace pack
