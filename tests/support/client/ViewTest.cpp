#include "support/client/ViewTest.h"

#include <set>

#include "appcore/account/PlayerManager.h"
#include "appcore/resources/pools/ResourcePool.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "appcore/shell/InternalTimerFactory.h"
#include "client/ui/hints/HintUtility.h"
#include "client/ui/text/Language.h"
#include "common/async/MessageLooper.h"
#include "common/core/Format.h"
#include "common/core/log/Logger.h"
#include "common/random/SafeRandom.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "models/player/Player.h"

namespace support {

using namespace client;

ViewTest::ViewTest(std::map<std::string, std::string> replacements) : tables(std::move(replacements)) {
  TimerFactory::Install(&InternalTimerFactory::Instance());
  Frame::OnUpdate().Add(this, [] { MessageLooper::Instance().RunOnce(); });
  HintUtility::OnShowHint.Add(this, [this](const std::string& text) { toasts.push_back(text); });
  Language::Init();
  UIViewManager::Init();
}

ViewTest::~ViewTest() {
  EndLife();  // what a test subscribed may name its locals, and closing the scene raises events
  PlayerManager::Instance().SetMyPlayer(nullptr);
  SceneObjectPool::Clear();
  ResourcePool::Clear();
  MessageLooper::Instance().Clear();
  Texts::SetResolver(nullptr);
  TimerFactory::Install(nullptr);
}

void ViewTest::SignIn() { SignIn(New<models::Player>()); }

void ViewTest::SignIn(Shared<models::Player> record) {
  player = std::move(record);
  standing = player;
  player->UserId.Set(Me);
  PlayerManager::Instance().SetMyPlayer(player);
}

void ViewTest::Photograph(std::string_view name) {
  Node& backdrop = driver.Build("Backdrop {}");
  backdrop.SetAsFirstSibling();
  Settle();
  driver.Photograph(name);
  backdrop.Destroy();
}

namespace {

// A line for the node, named by its path of names and places among the shown siblings, so that each line is the only
// one of its node and a switch that moved to another row shows.
void Describe(const Node& node, const std::string& path, std::vector<std::string>& lines) {
  if (!node.ActiveSelf()) return;
  std::string line = path;
  if (const auto label = node.GetComponent<Label>()) line += " \"" + label->Text() + '"';
  if (const auto image = node.GetComponent<Image>(); image && image->Sprite())
    line += " [" + image->Sprite().Atlas + '/' + image->Sprite().Name + ']';
  if (const auto toggle = node.GetComponent<Toggle>()) line += toggle->IsOn() ? " on" : " off";
  if (const auto field = node.GetComponent<TextField>()) line += " typed \"" + field->Text() + '"';
  if (const auto slider = node.GetComponent<Slider>()) line += Format(" at {0:F2}", slider->Value());
  if (const auto pointer = node.GetComponent<Pointer>(); pointer && !pointer->IsInteractable()) line += " disabled";
  lines.push_back(std::move(line));
  int place = 0;  // among the shown ones: where a hidden row waits in its pool says nothing
  for (const Ref<Node>& child : node.Children())
    if (child->ActiveSelf()) Describe(*child, Format("{0}/{1}#{2}", path, child->Name(), place++), lines);
}

// The lines that only one of the two has, marked with the side.
std::vector<std::string> Differences(const std::vector<std::string>& fresh, const std::vector<std::string>& again) {
  std::vector<std::string> differences;
  const auto onlyIn = [&](const std::vector<std::string>& one, const std::vector<std::string>& other, char mark) {
    std::multiset<std::string> rest(other.begin(), other.end());
    for (const std::string& line : one)
      if (const auto found = rest.find(line); found != rest.end()) {
        rest.erase(found);
      } else {
        differences.push_back(mark + line);
      }
  };
  onlyIn(fresh, again, '-');
  onlyIn(again, fresh, '+');
  return differences;
}

}  // namespace

std::vector<std::string> ViewTest::Look(const UIBaseView& view) {
  std::vector<std::string> lines;
  Describe(view.GetNode(), view.GetNode().Name(), lines);
  return lines;
}

bool ViewTest::ExpectOpensClean(const std::string& name, const Filling& filling) {
  SCOPED_TRACE(name);
  const auto open = [&](int set) {
    SafeRandom::Seed(set);  // the same chance at each opening on a set, so that only what the view kept differs
    filling.before(set);
    Ref<UIBaseView> view = UIViewManager::ShowView(ViewName::Find(name).value());
    if (!view) return view;
    filling.after(*view, set);
    Settle();
    return view;
  };
  const auto closeAll = [&] {
    UIViewManager::HidAllView();
    Settle();
  };
  const Ref<UIBaseView> fresh = open(1);
  if (!fresh) {
    ADD_FAILURE() << "it did not open";
    return false;
  }
  const UIBaseView* const pooled = fresh.Get();  // the reference empties as the view goes back to the pool
  const auto firstLook = Look(*fresh);
  const std::string firstSent = filling.sends ? filling.sends(*fresh) : "";
  closeAll();
  const Ref<UIBaseView> middle = open(0);
  const bool setsDiffer = middle && Look(*middle) != firstLook;
  if (middle && filling.meddles) {
    // As a click would, a failing handler is logged.
    for (const auto& field : middle->GetNode().GetComponentsInChildren<TextField>())
      TryAndLog([&] { field->SetText("Left from before"); });
    // A switch flips; in a group, the first that is off goes on.
    std::set<const ToggleGroup*> chosen;
    for (const auto& toggle : middle->GetNode().GetComponentsInChildren<Toggle>()) {
      if (!toggle || !toggle->GetNode().ActiveInHierarchy()) continue;
      const Ref<ToggleGroup> group = toggle->Group();
      if (group && (toggle->IsOn() || chosen.contains(group.Get()))) continue;
      if (group) chosen.insert(group.Get());
      TryAndLog([&] { toggle->SetIsOn(!toggle->IsOn()); });
    }
    Settle();
  }
  closeAll();
  const Ref<UIBaseView> again = open(1);
  if (again.Get() != pooled) {
    ADD_FAILURE() << "it did not come back from the pool";
    return setsDiffer;
  }
  EXPECT_THAT(Differences(firstLook, Look(*again)), testing::IsEmpty())
      << "'-' is what the first opening showed and the third does not; '+' what only the third shows";
  if (filling.sends) {
    EXPECT_EQ(filling.sends(*again), firstSent);
  }
  closeAll();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  return setsDiffer;
}

}  // namespace support
