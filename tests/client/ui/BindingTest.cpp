/*
 * Checks how data reaches the screen: through a recycling list, through a pool of plain rows, and
 * through observers that follow a member of a record by its name. Most tests build a small scene
 * from markup, change the data and read back the texts, while the observer test works on bare
 * records.
 */
#include "appcore/account/PlayerManager.h"
#include "client/ui/binding/ListAdapter.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/binding/PropertyObserver.h"
#include "common/records/MemberName.h"
#include "engine/Ui.h"
#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "support/client/ViewTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NumberRow : public ListAdapterItem {
 public:
  void Refresh(int number, int) { GetComponentInChildren<Label>()->SetNumber(number); }
  void DoSelect(bool selected) override { GetNode().Set("highlighted", selected); }
};

class NumberLists : public Component {
 public:
  ListAdapter<NumberRow, int> m_long;
  PooledRows<Label> m_short;
};

COMPONENT(NumberRow);
COMPONENT(NumberLists, m_long, m_short);

class BindingTest : public support::ViewTest {
 protected:
  NumberLists& BuildLists() {
    // The ids `m_long` and `m_short` are spelt like the members registered for NumberLists, and
    // the script type like the component itself. Rename one and the other has to follow.
    return *driver
                .Build(R"(Item {
      Script { type: "NumberLists" }
      RecyclingList {
        id: m_long; width: 300; height: 400
        row: Component { ListRow { action: "OnClickItem"; Script { type: "NumberRow" } Label {} } }
      }
      VBox { id: m_short; x: 400; property Component row: Label {} }
    })")
                .GetComponent<NumberLists>();
  }
};

TEST_F(BindingTest, TenThousandRowsScrollWithOnlyThoseInViewAliveAndKeepTheirSelection) {
  auto& list = BuildLists().m_long;
  // Rises when a row is added and falls when one is removed, so it holds the rows alive now, not
  // those ever made. Both handlers must be in place before `ResetItems` creates the first rows.
  int alive = 0;
  list.OnAddItemEvent.Add(this, [&] { ++alive; });
  list.OnRemoveItemEvent.Add(this, [&] { --alive; });
  list.EnableSelection();
  std::vector<int> numbers(10'000);
  std::iota(numbers.begin(), numbers.end(), 0);
  list.ResetItems(numbers);
  const auto isLit = [&](int index) { return list.RowAt(index)->GetNode().Get("highlighted").AsBool(); };

  // The second click moves the selection from 3 to 5. Since `isLit` asks the row at an index,
  // index 5 can be asked about again after its row has been recycled.
  driver.ClickText("3");
  driver.ClickText("5");
  EXPECT_FALSE(isLit(3));
  list.List().ScrollTo(9'999);
  driver.Step();
  EXPECT_TRUE(driver.Shows("9999"));
  EXPECT_LE(alive, 9);
  for (const int index : list.List().ShownIndices()) EXPECT_FALSE(isLit(index));
  list.List().ScrollTo(0);
  EXPECT_TRUE(isLit(5));

  // Takes out indices 1 to 9998, which leaves 0 and 9999; 42 then goes between them.
  list.RemoveItems(1, 9'998);
  list.InsertItems(1, {42});
  EXPECT_THAT(driver.Texts("m_long"), testing::IsSupersetOf({"0", "42", "9999"}));
}

TEST_F(BindingTest, PooledRowsAreReusedInOrderAndNeverHandedOutTwice) {
  auto& rows = BuildLists().m_short;
  rows.Rebuild(std::vector{1, 2, 3}, &Label::SetNumber);
  rows.Rebuild(std::vector{4, 5}, &Label::SetNumber);
  EXPECT_THAT(driver.Texts("m_short"), ElementsAre("4", "5"));
  EXPECT_EQ(rows.Container().ChildCount(), 3);

  Label &first = rows[0], &second = rows[1];
  // `first` goes back twice. With the row left idle by the second `Rebuild`, three distinct rows
  // are free, so the fourth taken must be new. Had the pool stored `first` twice, four takes would
  // give three rows.
  for (Label* row : {&first, &second, &first}) rows.ReturnPoolObj(*row);
  std::set<Label*> taken;
  for (int i = 0; i < 4; ++i) taken.insert(&rows.GetPoolObj());
  EXPECT_EQ(taken.size(), 4u);
}

TEST_F(BindingTest, AnObserverFollowsOneMemberOfOneRecord) {
  Hint first, second;
  first.Param1.Set("a");
  StringObserver observer{MemberName<Hint>(&Hint::Param1)};
  std::string seen;
  observer.Events.Add(this, [&](const std::string& value) { seen += value + ','; });
  observer.StartObserve(&first);
  first.Param1.Set("b");
  first.Param2.Set("other member");
  observer.StartObserve(&second);
  first.Param1.Set("other record");
  observer.StopObserve();
  second.Param1.Set("stopped");
  // Starting reports the present value, "a", and the change adds "b". The switch to `second`
  // reports its still empty text, hence the last lone comma. The other member, the record left
  // behind and the change after stopping add nothing.
  EXPECT_EQ(seen, "a,b,,");

  StringObserver misspelt("Param");
  misspelt.StartObserve(&first);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Hint has no member Param")));
}

TEST_F(BindingTest, LabelsAndRedPointsFollowThePlayer) {
  SignIn();
  driver.Build(R"(Item {
    Label { id: coins; Script { type: "IntPropertyLabel"; set: ({ _Observer: "Coin", m_Format: "N0" }) } }
    Script { type: "UIHintRedPoint"; set: ({ m_HintTypes: ["PlayerVipRenew", "VipUpLevel"] }) }
    RedDot { id: m_imgRedPoint }
  })");
  player->Coin.Set(1234);
  EXPECT_THAT(driver.Texts("coins"), ElementsAre("1,234"));

  EXPECT_FALSE(driver.Find("m_imgRedPoint"));
  // One of the two listed hint types is enough to show the dot.
  player->Hints.Add(static_cast<int32_t>(HintType::VipUpLevel), New<Hint>());
  EXPECT_TRUE(driver.Find("m_imgRedPoint"));
  player->RemoveHint(HintType::VipUpLevel);
  EXPECT_FALSE(driver.Find("m_imgRedPoint"));
}

}  // namespace
}  // namespace client
