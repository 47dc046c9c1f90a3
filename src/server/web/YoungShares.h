#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace server {

// The young accounts' uploads in their share of what pictures keep, as the parts that give way: by source group, then
// address, then account. Each part keeps what it holds and the order of its newest upload as uploads come and go, and
// each ranks its own parts by the two, so that choosing who gives way looks at the largest parts and at the uploads
// under way alone, never at every upload: the share may hold millions of small ones.
class YoungShares {
 public:
  using UploadKey = std::pair<int32_t, std::string>;  // the uploader's user id, the picture's name
  struct Newcomer {
    int32_t UserId = 0;
    std::string Address;
    int64_t Charge = 0;  // what his upload would hold
  };

  // As the newest. An upload is added once, until it is removed.
  void Add(const UploadKey& upload, const std::string& address, int64_t kept);
  void Remove(const UploadKey& upload);
  void Clear();
  size_t Count() const { return m_uploads.size(); }

  // Of the parts, the one that holds the most, the newcomer's counting what he would hold with his upload; of two as
  // large, the one that holds the newest upload, the newcomer's being the newest. Its newest upload, once the path has
  // left the newcomer's; none where his own part would be the largest. The uploads of the pictures under way (by name)
  // stay, and count in no part.
  std::optional<UploadKey> Leaving(const Newcomer& newcomer, const std::map<std::string, int32_t>& underWay) const;

 private:
  using Rank = std::pair<int64_t, uint64_t>;  // what a part holds, the order of its newest upload
  struct Upload {
    std::string Group, Address;
    int64_t Kept = 0;
    uint64_t Order = 0;
  };
  // Parts are kept by their path: a group, then "group\naddress", then "group\naddress\naccount"; the whole share is
  // the empty one.
  struct Part {
    int64_t Kept = 0;
    std::map<uint64_t, std::string> Newest;  // each of its parts' newest upload, by order; of an account's, the names
    std::set<std::pair<Rank, std::string>> Ranked;  // its parts
  };
  // What the uploads that stay hold in a part, by its path.
  struct Staying {
    int64_t Kept = 0;
    std::set<uint64_t> Orders;
  };
  using Corrections = std::map<std::string, Staying>;

  static std::vector<std::string> PathOf(const Upload& upload, int32_t userId);
  void Change(const UploadKey& key, const Upload& upload, bool adding);
  // What the part holds without the uploads that stay; its newest order 0 where it holds none of the others.
  Rank RankWithout(const std::string& path, const Corrections& staying) const;

  std::map<UploadKey, Upload> m_uploads;
  std::map<std::string, std::vector<int32_t>> m_uploaders;  // of each picture
  std::map<std::string, Part> m_parts;
  uint64_t m_order = 0;  // the latest
};

}  // namespace server
