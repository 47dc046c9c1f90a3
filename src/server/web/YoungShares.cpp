#include "server/web/YoungShares.h"

#include <algorithm>
#include <array>

#include "common/core/Strings.h"
#include "server/core/SourceGroup.h"

namespace server {

std::vector<std::string> YoungShares::PathOf(const Upload& upload, int32_t userId) {
  std::vector<std::string> paths{"\n" + upload.Group};
  paths.push_back(paths.back() + "\n" + upload.Address);
  paths.push_back(paths.back() + "\n" + std::to_string(userId));
  return paths;
}

void YoungShares::Add(const UploadKey& upload, const std::string& address, int64_t kept) {
  Remove(upload);
  const Upload& added = m_uploads[upload] = {SourceGroupOf(address), address, kept, ++m_order};
  m_uploaders[upload.second].push_back(upload.first);
  Change(upload, added, true);
}

void YoungShares::Remove(const UploadKey& upload) {
  const auto found = m_uploads.find(upload);
  if (found == m_uploads.end()) return;
  Change(upload, found->second, false);
  m_uploads.erase(found);
  const auto uploaders = m_uploaders.find(upload.second);
  std::erase(uploaders->second, upload.first);
  if (uploaders->second.empty()) m_uploaders.erase(uploaders);
}

void YoungShares::Clear() {
  m_uploads.clear();
  m_uploaders.clear();
  m_parts.clear();
}

// From the account up: each part's rank changes in its own part's, which forgets a part that holds nothing more.
void YoungShares::Change(const UploadKey& key, const Upload& upload, bool adding) {
  const std::vector<std::string> paths = PathOf(upload, key.first);
  std::array<std::optional<Rank>, 3> before;
  for (size_t level = 0; level < paths.size(); ++level)
    if (const auto part = m_parts.find(paths[level]); part != m_parts.end())
      before[level] = Rank{part->second.Kept, part->second.Newest.rbegin()->first};
  Part& account = m_parts[paths.back()];
  if (adding) {
    account.Newest.emplace(upload.Order, key.second);
  } else {
    account.Newest.erase(upload.Order);
  }
  for (size_t level = paths.size(); level-- > 0;) {
    Part& part = m_parts[paths[level]];
    part.Kept += adding ? upload.Kept : -upload.Kept;
    Part& parent = m_parts[level == 0 ? std::string() : paths[level - 1]];
    const std::string name = paths[level].substr(paths[level].rfind('\n') + 1);
    if (const auto& rank = before[level]) {
      parent.Ranked.erase({*rank, name});
      parent.Newest.erase(rank->second);
    }
    if (part.Newest.empty()) {
      m_parts.erase(paths[level]);
      continue;
    }
    const Rank rank{part.Kept, part.Newest.rbegin()->first};
    parent.Ranked.emplace(rank, name);
    parent.Newest.emplace(rank.second, name);
  }
}

// Its newest is that of the first of its parts, newest first, that holds no upload that stays, or newer than it the
// newest of those that do; of an account's uploads, the first that does not stay.
YoungShares::Rank YoungShares::RankWithout(const std::string& path, const Corrections& staying) const {
  const auto part = m_parts.find(path);
  if (part == m_parts.end()) return {};
  const auto corrected = staying.find(path);
  if (corrected == staying.end()) return {part->second.Kept, part->second.Newest.rbegin()->first};
  const bool ofAccount = std::ranges::count(path, '\n') == 3;
  uint64_t newest = 0;
  for (auto inner = part->second.Newest.rbegin(); inner != part->second.Newest.rend(); ++inner) {
    if (ofAccount) {
      if (corrected->second.Orders.contains(inner->first)) continue;
      newest = inner->first;
      break;
    }
    const std::string innerPath = path + "\n" + inner->second;
    if (!staying.contains(innerPath)) {
      newest = std::max(newest, inner->first);
      break;
    }
    newest = std::max(newest, RankWithout(innerPath, staying).second);
  }
  return {newest == 0 ? 0 : part->second.Kept - corrected->second.Kept, newest};
}

// At each level, of the parts ranked above the first that holds no upload that stays, each is ranked again without
// them: the uploads under way are few, so this looks at few parts, whatever the share holds.
std::optional<YoungShares::UploadKey> YoungShares::Leaving(const Newcomer& newcomer,
                                                           const std::map<std::string, int32_t>& underWay) const {
  Corrections staying;
  for (const auto& [name, count] : underWay) {
    const auto uploaders = m_uploaders.find(name);
    if (uploaders == m_uploaders.end()) continue;
    for (const int32_t userId : uploaders->second) {
      const Upload& upload = m_uploads.at({userId, name});
      for (const std::string& path : PathOf(upload, userId)) {
        Staying& part = staying[path];
        part.Kept += upload.Kept;
        part.Orders.insert(upload.Order);
      }
    }
  }
  const std::vector<std::string> own = PathOf({SourceGroupOf(newcomer.Address), newcomer.Address}, newcomer.UserId);
  std::string path;  // the whole share's
  bool others = false;
  for (const std::string& ownPath : own) {
    std::vector<std::pair<Rank, std::string>> candidates;
    if (const auto part = m_parts.find(path); part != m_parts.end())
      for (auto inner = part->second.Ranked.rbegin(); inner != part->second.Ranked.rend(); ++inner) {
        std::string innerPath = path + "\n" + inner->second;
        if (!staying.contains(innerPath)) {
          candidates.emplace_back(inner->first, std::move(innerPath));
          break;
        }
        if (const Rank rank = RankWithout(innerPath, staying); rank.second != 0)
          candidates.emplace_back(rank, std::move(innerPath));
      }
    if (!others && newcomer.Charge > 0) {  // the path so far is his
      std::erase_if(candidates, [&](const auto& candidate) { return candidate.second == ownPath; });
      candidates.emplace_back(Rank{RankWithout(ownPath, staying).first + newcomer.Charge, UINT64_MAX}, ownPath);
    }
    if (candidates.empty()) return std::nullopt;
    path = std::ranges::max(candidates).second;
    others = others || path != ownPath;
  }
  const auto account = m_parts.find(path);
  if (!others || account == m_parts.end()) return std::nullopt;
  const auto corrected = staying.find(path);
  const auto userId = ParseInt32(std::string_view(path).substr(path.rfind('\n') + 1));
  for (auto upload = account->second.Newest.rbegin(); upload != account->second.Newest.rend(); ++upload)
    if (corrected == staying.end() || !corrected->second.Orders.contains(upload->first))
      return UploadKey{userId.value_or(0), upload->second};
  return std::nullopt;
}

}  // namespace server
