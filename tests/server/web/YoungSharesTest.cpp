// The parts of the young accounts' share that give way, as uploads come and go.

#include <gmock/gmock.h>

#include <random>

#include "server/core/SourceGroup.h"
#include "server/web/YoungShares.h"

namespace server {
namespace {

using Key = YoungShares::UploadKey;
using testing::Optional;

struct Kept {
  Key Upload;
  std::string Address;
  int64_t Bytes = 0;
};

// Who gives way by walking every upload, as the parts are defined: the yardstick for what the parts keep.
std::optional<Key> Walked(const std::vector<Kept>& uploads, const YoungShares::Newcomer& newcomer,
                          const std::map<std::string, int32_t>& underWay) {
  const auto partOf = [](const Kept& kept, size_t level) {
    return std::vector<std::string>{SourceGroupOf(kept.Address), kept.Address,
                                    std::to_string(kept.Upload.first)}[level];
  };
  const Kept own{{newcomer.UserId, ""}, newcomer.Address, 0};
  std::vector<std::string> path;
  bool others = false;
  const auto onPath = [&](const Kept& kept) {
    if (underWay.contains(kept.Upload.second)) return false;
    for (size_t level = 0; level < path.size(); ++level)
      if (partOf(kept, level) != path[level]) return false;
    return true;
  };
  for (size_t level = 0; level < 3; ++level) {
    std::map<std::string, std::pair<int64_t, size_t>> parts;  // what each holds, its newest upload (1 on)
    for (size_t order = 0; order < uploads.size(); ++order)
      if (onPath(uploads[order])) {
        auto& part = parts[partOf(uploads[order], level)];
        part.first += uploads[order].Bytes;
        part.second = order + 1;
      }
    if (!others && newcomer.Charge > 0) {
      auto& part = parts[partOf(own, level)];
      part.first += newcomer.Charge;
      part.second = SIZE_MAX;
    }
    if (parts.empty()) return std::nullopt;
    const auto largest = std::ranges::max_element(parts, {}, [](const auto& part) { return part.second; });
    others = others || largest->first != partOf(own, level);
    path.push_back(largest->first);
  }
  if (!others) return std::nullopt;
  std::optional<Key> newest;
  for (const Kept& kept : uploads)
    if (onPath(kept)) newest = kept.Upload;
  return newest;
}

struct YoungSharesTest : testing::Test {
  YoungShares shares;
  std::vector<Kept> kept;  // the oldest first

  void Add(int32_t userId, const std::string& name, const std::string& address, int64_t bytes = 10) {
    shares.Add({userId, name}, address, bytes);
    kept.push_back({{userId, name}, address, bytes});
  }
  void Remove(const Key& upload) {
    shares.Remove(upload);
    std::erase_if(kept, [&](const Kept& one) { return one.Upload == upload; });
  }
};

// The largest group gives way, then its largest address, then its largest account, its newest upload first; of two as
// large, the one that holds the newest; none while the newcomer's own part would be the largest; an upload of a picture
// under way stays and counts in no part.
TEST_F(YoungSharesTest, TheLargestPartGivesWayItsNewestFirst) {
  Add(1, "a1", "127.2.0.1");
  Add(1, "a2", "127.2.0.1");
  Add(2, "b1", "127.2.0.2");
  Add(3, "c1", "127.3.0.1");
  Add(3, "c2", "127.3.0.1");
  const YoungShares::Newcomer newcomer{9, "127.0.0.1", 10};

  EXPECT_THAT(shares.Leaving(newcomer, {}), Optional(Key{1, "a2"})) << "127.2's three uploads, its address .1's two";
  EXPECT_THAT(shares.Leaving(newcomer, {{"a2", 1}}), Optional(Key{3, "c2"})) << "127.3 as large, and newer";
  EXPECT_THAT(shares.Leaving(newcomer, {{"a2", 1}, {"c2", 1}}), Optional(Key{2, "b1"}))
      << "127.2's two at addresses of their own, the newer";
  EXPECT_EQ(shares.Leaving({3, "127.3.0.1", 10}, {}), std::nullopt) << "his own would hold three";
  EXPECT_THAT(shares.Leaving({3, "127.3.0.1", 5}, {}), Optional(Key{1, "a2"})) << "his would hold less";

  Remove({1, "a2"});
  Remove({1, "a1"});
  EXPECT_THAT(shares.Leaving(newcomer, {}), Optional(Key{3, "c2"}));
  Remove({3, "c2"});
  Remove({3, "c1"});
  Remove({2, "b1"});
  EXPECT_EQ(shares.Count(), 0u);
  EXPECT_EQ(shares.Leaving(newcomer, {}), std::nullopt) << "nothing to give way";
}

// Whatever comes and goes, and whatever is under way, what the parts keep chooses as a walk over every upload does.
TEST_F(YoungSharesTest, ThePartsChooseAsAWalkOverEveryUpload) {
  std::mt19937 random(7);
  const auto pick = [&](int32_t count) { return static_cast<int32_t>(random() % static_cast<uint32_t>(count)); };
  const auto addressOf = [](int32_t index) {
    return std::to_string(127 + index / 8) + "." + std::to_string(index / 4 % 2) + ".0." + std::to_string(index % 4);
  };
  for (int32_t step = 0; step < 3'000; ++step) {
    if (!kept.empty() && pick(3) == 0) {
      Remove(kept[static_cast<size_t>(pick(static_cast<int32_t>(kept.size())))].Upload);
    } else {
      const int32_t userId = 1 + pick(12), picture = pick(40);
      if (std::ranges::none_of(kept, [&](const Kept& one) {
            return one.Upload == Key{userId, std::to_string(picture)};
          }))
        Add(userId, std::to_string(picture), addressOf(userId % 10), 1 + pick(4));
    }
    std::map<std::string, int32_t> underWay;
    for (int32_t count = pick(4); count > 0; --count) underWay[std::to_string(pick(40))] = 1;
    const YoungShares::Newcomer newcomer{1 + pick(14), addressOf(pick(12)), pick(6)};
    ASSERT_EQ(shares.Leaving(newcomer, underWay), Walked(kept, newcomer, underWay)) << "at step " << step;
  }
  EXPECT_EQ(shares.Count(), kept.size());
}

}  // namespace
}  // namespace server
