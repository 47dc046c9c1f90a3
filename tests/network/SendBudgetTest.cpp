#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/SendBudget.h"

namespace network {
namespace {

// Each case: what all keep already, what the connection keeps, what it would add; with 1,000 in all, 100 crowded and
// 500 each.
TEST(SendBudget, TheOneWhoKeepsMoreThanHisShareWhileAllAreOverPays) {
  struct Case {
    size_t InAll, Waiting, Size;
    bool Taken;
  } const cases[] = {
      {0, 0, 5'000, true},     // a message that finds nothing waiting always goes, past every bound
      {2'000, 0, 50, true},    // however much the others keep
      {0, 400, 100, true},     // up to its own bound
      {0, 400, 101, false},    // and no further
      {900, 50, 50, true},     // within its crowded share while all are over
      {960, 50, 50, true},     // and while they are over meanwhile
      {900, 101, 99, true},    // beyond it, while all stay within theirs
      {901, 101, 100, false},  // not once they are past it
  };
  for (const Case& c : cases) {
    SendBudget budget({.InAll = 1'000, .Crowded = 100});
    budget.Add(c.InAll);
    EXPECT_EQ(budget.Take(c.Waiting, c.Size, 500), c.Taken) << c.InAll << " " << c.Waiting << " " << c.Size;
    EXPECT_EQ(budget.InAll(), c.InAll + (c.Taken ? c.Size : 0));
  }
}

// Connections that hold parts of a budget of 1,000 in all and 100 crowded, each as its transport would: what it keeps,
// whether its reader is behind, and whether it was told to give way.
struct Crowd {
  struct Member {
    std::string Address;
    size_t Kept = 0;
    bool Behind = true, Seasoned = false;
  };

  explicit Crowd(std::initializer_list<Member> members) {
    for (const Member& member : members) {
      const size_t index = holdings.size();
      behind.push_back(member.Behind);
      kept.push_back(member.Kept);
      holdings.push_back(budget.Join(
          member.Address, [this, index] { return static_cast<bool>(behind[index]); },
          [this, index] { toldToGo.push_back(index); }));
      holdings.back()->Add(member.Kept);
      holdings.back()->SetSeasoned(member.Seasoned);
    }
  }

  bool Take(size_t index, size_t size) {
    const bool taken =
        holdings[index]->Take(kept[index], size, 5'000, [&] { return static_cast<bool>(behind[index]); });
    kept[index] += taken ? size : 0;
    return taken;
  }

  SendBudget budget{{.InAll = 1'000, .Crowded = 100}};
  std::vector<char> behind;
  std::vector<size_t> kept;
  std::vector<std::unique_ptr<SendBudget::Holding>> holdings;
  std::vector<size_t> toldToGo;
};

// While all are over, whoever asks, what gives way is the largest share of those past their crowded share whose reader
// is behind: by source group, then address, then connection, those of seasoned accounts after the rest. The one who
// asks is refused only when he is that share himself; another is told to go, and the asker keeps his message.
TEST(SendBudget, WhileAllAreOverTheLargestShareGivesWay) {
  using Member = Crowd::Member;
  struct Case {
    const char* Name;
    std::initializer_list<Member> Members;
    size_t Asking;
    bool Taken;
    std::optional<size_t> Going;
  } const cases[] = {
      {"a fighter who reads beside a crowd's backlog", {{"127.0.0.1", 900}, {"127.0.0.1", 150, false}}, 1, true, 0},
      {"a fighter who is behind, beside a larger one", {{"127.0.0.1", 900}, {"127.0.0.1", 150}}, 1, true, 0},
      {"the largest itself", {{"127.0.0.1", 900}, {"127.0.0.1", 150}}, 0, false, 0},
      {"the largest reads: the next behind goes",
       {{"127.0.0.1", 700, false}, {"127.0.0.1", 300}, {"127.0.0.1", 150}},
       2,
       true,
       1},
      {"nobody past his crowded share is behind",
       {{"127.0.0.1", 900, false}, {"127.0.0.1", 150, false}},
       1,
       true,
       std::nullopt},
      {"a connection within its crowded share never goes",
       {{"127.0.0.1", 100}, {"127.0.0.1", 950, false}},
       1,
       true,
       std::nullopt},
      {"the group that holds the most, not its largest connection",
       {{"10.1.0.1", 400}, {"10.1.0.2", 350}, {"10.2.0.1", 500}},
       2,
       true,
       0},
      {"of the group, its address that holds the most",
       {{"10.1.0.1", 500}, {"10.1.0.2", 300}, {"10.1.0.2", 300}},
       0,
       true,
       2},
      {"seasoned accounts after the rest", {{"127.0.0.1", 900, true, true}, {"127.0.0.1", 150}}, 0, true, 1},
      {"past twice the bound the asker goes too", {{"127.0.0.1", 1'900}, {"127.0.0.1", 150, false}}, 1, false, 0},
  };
  for (const Case& c : cases) {
    Crowd crowd(c.Members);
    const size_t before = crowd.budget.InAll();
    EXPECT_EQ(crowd.Take(c.Asking, 50), c.Taken) << c.Name;
    EXPECT_EQ(crowd.budget.InAll(), before + (c.Taken ? 50 : 0)) << c.Name;
    const bool himself = c.Going == c.Asking;
    EXPECT_EQ(crowd.toldToGo, himself || !c.Going ? std::vector<size_t>{} : std::vector<size_t>{*c.Going}) << c.Name;
    for (size_t index = 0; index < crowd.holdings.size(); ++index)
      EXPECT_EQ(crowd.holdings[index]->Going(), c.Going == index) << c.Name << " " << index;
  }
}

// What one told to go keeps is on its way back: while it covers what all are over, nobody else goes for it, and it
// keeps nothing more itself. Once let go, what it kept leaves the budget, and nothing counts afterwards.
TEST(SendBudget, OneToldToGoIsNotFollowedByAnotherForTheSameBytes) {
  Crowd crowd({{"127.0.0.1", 900}, {"127.0.0.1", 300}, {"127.0.0.1", 150, false}});
  ASSERT_TRUE(crowd.Take(2, 50));
  ASSERT_EQ(crowd.toldToGo, std::vector<size_t>{0});
  EXPECT_TRUE(crowd.Take(2, 50));
  EXPECT_EQ(crowd.toldToGo, std::vector<size_t>{0});
  EXPECT_FALSE(crowd.Take(0, 10));

  crowd.holdings[0]->Leave();
  crowd.holdings[0]->Add(10);
  EXPECT_EQ(crowd.budget.InAll(), 550U);
  crowd.holdings.clear();
  EXPECT_EQ(crowd.budget.InAll(), 0U);
}

}  // namespace
}  // namespace network
