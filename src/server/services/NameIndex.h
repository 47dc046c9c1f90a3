#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace server {

// People's names by user id, in lower case, and each name's characters in the order of what follows them, so that a
// search for a part of a name reads the entries that begin with it, a few for each person that it finds, however many
// names there are. ASCII letters are told apart from their case alone.
class NameIndex {
 public:
  void Set(int32_t userId, std::string_view name);
  void Clear();

  // The user ids of people who have that user id or a name that holds `text`, `exceptId` left out: the one of that id
  // first, then those whose name holds it in the order of what follows it there, those whose whole name it is first,
  // and of equals the lower user id first.
  std::vector<int32_t> Search(std::string_view text, size_t count, int32_t exceptId) const;
  // Whether a person goes by that name.
  bool IsNamed(std::string_view name) const;

 private:
  // What follows one character of a name: a name holds the text where one of its entries begins with it.
  struct Suffix {
    std::string_view Text;  // of the name in `m_names`
    bool Inner = false;     // not the whole name
    int32_t UserId = 0;
    bool operator<(const Suffix& other) const {
      return std::tie(Text, Inner, UserId) < std::tie(other.Text, other.Inner, other.UserId);
    }
  };

  // The first entry that begins with that text, or past it.
  std::set<Suffix>::const_iterator From(std::string_view text) const;

  std::map<int32_t, std::string> m_names;  // in lower case, by user id
  std::set<Suffix> m_suffixes;             // of every name in `m_names`
};

}  // namespace server
