/*
 * Drives views through opening, closing, stacking and queueing, and checks what UIViewManager
 * keeps in its layers and when it freezes input. ProbeView records the calls made on a single
 * view, while ViewManagerTest works on shipped views and can refuse one by name through the
 * filter. ShowModeTest swaps the shipped resources for layouts generated from its own table, so
 * that each show mode can be tried in isolation. Showing and hiding run over frames, so a test
 * either settles before it looks or steps a few frames to look in mid-tween.
 */
#include "appcore/resources/pools/ResourcePool.h"
#include "client/ui/Views.h"
#include "client/ui/views/UIForcePopViewManager.h"
#include "support/client/ViewTest.h"
#include "support/engine/TestBundle.h"
#include "views/Common.h"

namespace client {
namespace {

using testing::ElementsAre;

// Notes the steps of its life.
class ProbeView : public UIBaseView {
 public:
  static inline Event<> OnPing;
  std::vector<std::string> Steps;

 private:
  void DoInit() override { Steps.push_back("init"); }
  void DoOpenStart() override {
    Steps.push_back("open");
    // Both subscriptions are made anew at each opening and tied to it, so the view needs no code
    // of its own to end them when it closes.
    WhileOpen(OnPing, this, [this] { Steps.push_back("ping"); });
    PollWhileOpen(400, this, [this] { Steps.push_back("poll"); });
  }
  void DoParseOpenParams(const std::string& params) override { Steps.push_back(params); }
  void OnChangedToTop() override { Steps.push_back("top"); }
  void DoCloseComplete() override { Steps.push_back("closed"); }
};

COMPONENT(ProbeView);

// The fixture is itself a filter on opening. While refused is empty it lets the named views
// through; a test sets it to a view's name to block that one.
class ViewManagerTest : public support::ViewTest, public IBeforeOpenViewFilter {
 protected:
  ViewManagerTest() { UIViewManager::BeforeOpenViewFilterChain.AddFilter(this); }
  bool CanOpen(const std::string& name) override { return name != refused; }

  static std::vector<std::string> ViewsIn(UIFormType layer) {
    std::vector<std::string> names;
    for (const auto& view : UIViewManager::Layer(layer).Children()) names.push_back(view->Name());
    return names;
  }

  const ViewName& help = views::UITextDialogView;
  const ViewName& input = views::UIInputDialogView;
  std::string refused;
};

TEST_F(ViewManagerTest, AViewLivesThroughItsStepsAndHearsNothingOnceItCloses) {
  auto& view = *driver.Build(R"(Item { visible: false; Script { type: "ProbeView" } })").GetComponent<ProbeView>();
  view.SetOpenParams("page");
  view.Open();
  ProbeView::OnPing();
  driver.Advance(0.5);
  view.Close();
  ProbeView::OnPing();
  driver.Advance(1);
  view.Open();
  // The first poll comes at once on opening, before the parameters are parsed, and the half second
  // then passes one more interval of 400. The ping and the time after Close leave no trace. The
  // second opening has neither init, which runs once, nor page, since the parameters were used up
  // by the first.
  EXPECT_THAT(view.Steps,
              ElementsAre("init", "open", "poll", "page", "top", "ping", "poll", "closed", "open", "poll", "top"));
}

TEST_F(ViewManagerTest, ViewsStackInTheirLayersAndComeBackFromThePool) {
  int opened = 0;
  UIViewManager::OnViewOpenEvent.Add(this, [&] { ++opened; });
  const UIBaseView* first = &Open(help);
  Open(views::UIEffectSceneView);
  Open(input);
  Open(help);
  // The fourth call shows a view that is already open: it raises no event and does not move the
  // view, so help still lies behind input in its layer.
  EXPECT_EQ(opened, 3);
  EXPECT_THAT(ViewsIn(UIFormType::PopUp), ElementsAre(help, input));
  EXPECT_THAT(ViewsIn(UIFormType::Top), ElementsAre(views::UIEffectSceneView));

  bool done = false;
  // The first list names the views to keep, so help closes and input stays. The callback reports
  // that the hiding is done.
  UIViewManager::HidAllViewEX({input}, {}, [&] { done = true; });
  Settle();
  EXPECT_TRUE(done);
  EXPECT_THAT(ViewsIn(UIFormType::PopUp), ElementsAre(input));
  EXPECT_FALSE(UIViewManager::GetView(help));
  // The same address shows that the closed view was taken from the pool and not built again. Its
  // rectangle must be the full 1280 by 720 around the origin, whatever its closing tween did to
  // it.
  EXPECT_EQ(&Open(help), first);
  EXPECT_EQ(first->GetNode().WorldRect(), (Rect{{-640, -360}, {640, 360}}));
}

TEST_F(ViewManagerTest, NoOrderOfOpeningAndClosingInMidTweenLeavesInputFrozen) {
  for (const ViewName& name : {help, views::UIDrawerHintView}) {
    // With 0 frames the opposite call comes before any tween has moved; the larger counts
    // interrupt it at later points.
    for (const int frames : {0, 1, 3, 12}) {
      // Even turns show and odd turns hide, so two turns end hidden and three end shown. A round
      // of three leaves its view open, which means that the next round of the same view begins by
      // showing one already there.
      for (int turns = 2; turns <= 3; ++turns) {
        for (int turn = 0; turn < turns; ++turn) {
          // The two arms of the conditional must have one type, so the view that ShowView returns
          // is cast away.
          turn % 2 ? UIViewManager::HidView(name) : void(UIViewManager::ShowView(name));
          driver.Step(frames);
        }
        Settle();
        SCOPED_TRACE(Format("{0}, {1} frames, {2} turns", name, frames, turns));
        EXPECT_FALSE(UIViewManager::IsFrozen());
        EXPECT_EQ(static_cast<bool>(driver.Find(name)), turns == 3);
      }
    }
  }
}

TEST_F(ViewManagerTest, InputIsFrozenDuringATweenUnlessAGuideRuns) {
  UIViewManager::ShowView(help);
  EXPECT_TRUE(UIViewManager::IsFrozen()) << "from the showing on, before the tween's first frame";
  driver.Step(2);
  EXPECT_TRUE(UIViewManager::IsFrozen());
  Settle();
  // The query is asked while the view hides: with a guide running, the same kind of tween that
  // froze input above must leave it free.
  UIViewManager::SetGuideQuery(*this, [] { return true; });
  UIViewManager::HidView(help);
  driver.Step(2);
  EXPECT_FALSE(UIViewManager::IsFrozen());
}

TEST_F(ViewManagerTest, ClosingAtOnceEndsTheTweenAndOpeningAtOnceIsVisible) {
  auto& view = *driver.Build(R"(Dialog { visible: false; Script { type: "ProbeView" } })").GetComponent<ProbeView>();
  view.Open();
  driver.Step(2);
  // The opening tween is cut off after two frames. Its hold on input has to end in this call, as
  // no later frame of the tween will release it.
  view.ImmediateClose();
  EXPECT_FALSE(UIViewManager::IsFrozen());
  view.Open();
  Settle();
  view.Close();
  Settle();
  // A full tweened round comes first, so the view starts from whatever the closing tween left. It
  // must be active and opaque with no frame stepped.
  view.ImmediateOpen();
  EXPECT_TRUE(view.ActiveSelf());
  EXPECT_EQ(view.GetNode().Alpha(), 1);
}

TEST_F(ViewManagerTest, ARefusalIsSilentAndAnUnknownViewIsReported) {
  refused = help;
  EXPECT_FALSE(UIViewManager::ShowView(help));
  UIViewManager::ShowViewWithParams(help.Text() + "?page");
  // This view is not refused, yet a text with two question marks opens nothing. It logs nothing
  // either: the exact list of errors below has no entry for it.
  UIViewManager::ShowViewWithParams(input.Text() + "?two?marks");
  EXPECT_THAT(ViewsIn(UIFormType::PopUp), testing::IsEmpty());
  EXPECT_THAT(toasts, testing::IsEmpty());

  // A name from data is looked up, and one that no view has opens nothing.
  EXPECT_FALSE(ViewName::Find("UINoSuchView"));
  UIViewManager::ShowViewWithParams(std::string("UINoSuchView?page"));
  // One error comes from Find and one from ShowViewWithParams, each for the same unknown name.
  EXPECT_THAT(TakeErrors(), ElementsAre("No view is named UINoSuchView", "No view is named UINoSuchView"));
  EXPECT_THAT(ViewsIn(UIFormType::PopUp), testing::IsEmpty());
  EXPECT_FALSE(ViewName::Find("")) << "no name, no error";
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_EQ(ViewName::Find(input.Text()), input);
}

TEST_F(ViewManagerTest, AViewWhoseLayoutIsStillToComeIsLoggedAndToasted) {
  // The name is made directly and not looked up, so the failure comes from the missing layout and
  // not from an unknown name.
  const ViewName planned = generated::LayoutViewName("UIStillToComeView");
  EXPECT_FALSE(UIViewManager::ShowView(planned));
  EXPECT_THAT(TakeErrors(), testing::Contains("No layout for the view UIStillToComeView"));
  EXPECT_THAT(toasts, ElementsAre(Language::ErrorHint()));
}

TEST_F(ViewManagerTest, QueuedPopUpsAllShowOneAtATimeEvenTwiceOrBehindARefusedOne) {
  refused = views::UILoadingSceneView;
  // Four names are queued and three are shown: help, help again, then input. The refused one is
  // passed over, since waiting for it to close would hold up input for good.
  for (const ViewName& name : {help, help, views::UILoadingSceneView, input}) UIForcePopViewManager::AddPopView(name);
  for (const ViewName& name : {help, help, input}) {
    Settle();
    EXPECT_THAT(ViewsIn(UIFormType::PopUp), ElementsAre(name));
    // Hiding the view is what lets the next in the queue open during the following Settle.
    UIViewManager::HidView(name);
  }
  Settle();
  EXPECT_THAT(ViewsIn(UIFormType::PopUp), testing::IsEmpty());
  EXPECT_FALSE(UIForcePopViewManager::ExistPopView(input));
}

// Views of each show mode that closes others, on layouts of their own: the shipped views open beside each other.
class ShowModeTest : public support::ViewTest {
 protected:
  // The order matters: the shipped bundles go first, then the generated layouts are mounted, and
  // Init runs last so that the manager reads the new table.
  ShowModeTest() {
    engine::Resources::UnmountBundles();
    pack::Assets assets{{"Config/UIMangerConfig.json", Table()}};
    // Doubled braces are Format's way to write a single one, which keeps the layout's own braces
    // apart from the numbered places.
    for (const auto& [name, layer, mode, relating] : Views)
      assets[Format("Test/{0}.qml", name)] = Format(
          R"(import Kit
View {{ formType: "{1}"; Script {{ type: "UIBaseView"; set: ({{ _typeUI: {{ UIForms_ShowMode: "{2}", UIForm_RelatingLayer: {3} }} }}) }} }})",
          name, layer, mode, relating);
    bundle = support::MountTestBundle(assets);
    ResourcePool::Clear();  // of the shipped table, which the fixture's manager has read
    UIViewManager::Init();
  }

  struct View {
    const char* Name;
    const char* Layer;
    const char* Mode;
    int32_t Relating;
  };
  // Both the layouts and the manager's table are generated from these rows. Their order is also
  // the order in which AfterShowing lists its names, whatever order the views were opened in.
  static constexpr View Views[] = {
      {"Plain", "PopUp", "Normal", 0},
      {"Above", "Top", "Normal", 0},
      {"Alone", "NormalUp", "HideOther", 0},
      {"FirstOfSeven", "PopUp", "HideRelatingLayer", 7},
      {"NextOfSeven", "PopUp", "HideRelatingLayer", 7},
      {"PlainOfSeven", "PopUp", "Normal", 7},
      {"OfEight", "PopUp", "HideRelatingLayer", 8},
      {"FirstOfNone", "PopUp", "HideRelatingLayer", 0},
      {"NextOfNone", "PopUp", "HideRelatingLayer", 0},
  };

  // Names each layout without its .qml ending, although the asset is mounted with it. The comma is
  // written before each entry but the first, as JSON allows none at the end.
  static std::string Table() {
    std::string templates;
    for (const View& view : Views)
      templates +=
          Format(R"({0}{{"Name": "{1}", "Horizontal": "Test/{1}"}})", templates.empty() ? "" : ", ", view.Name);
    return Format(R"({{"Canvas": {{"Horizontal": {{"ReferenceResolution": [1280, 720]}}}}, "Templates": [{0}]}})",
                  templates);
  }

  static ViewName Name(const char* name) { return generated::LayoutViewName(name); }

  // Shows the views in turn, each opening to its end, and gives the names of those then shown, in the order of
  // the table.
  std::vector<std::string> AfterShowing(const std::vector<const char*>& names) {
    for (const char* name : names) {
      UIViewManager::ShowView(Name(name));
      Settle();
    }
    std::vector<std::string> shown;
    for (const View& view : Views)
      if (UIViewManager::ViewIsShow(Name(view.Name))) shown.emplace_back(view.Name);
    return shown;
  }

  // Owns the mounted layouts, so they last as long as the fixture that shows views from them.
  std::unique_ptr<engine::Bundle> bundle;
};

TEST_F(ShowModeTest, AViewThatHidesTheOthersClosesEveryOtherViewHigherLayersToo) {
  for (const char* name : {"Plain", "Above"}) UIViewManager::ShowView(Name(name));
  Settle();
  EXPECT_THAT(AfterShowing({"Alone"}), ElementsAre("Alone"));
  EXPECT_FALSE(UIViewManager::IsFrozen());
  // Plain opens after Alone and both stay: hiding others happens at the moment of opening and does
  // not keep later views out. Plain is listed first because the table has it first.
  EXPECT_THAT(AfterShowing({"Plain"}), ElementsAre("Plain", "Alone")) << "only as it opens";
}

TEST_F(ShowModeTest, AViewOfARelatingLayerClosesOnlyThoseOfTheSameLayerAndMode) {
  // Five are shown and four are left. NextOfSeven closes FirstOfSeven, which shares its number and
  // mode; PlainOfSeven has the number but the Normal mode, and OfEight has the mode but another
  // number.
  const struct {
    std::vector<const char*> Shown;
    std::vector<std::string> Left;
  } cases[] = {
      {{"Plain", "PlainOfSeven", "FirstOfSeven", "OfEight", "NextOfSeven"},
       {"Plain", "NextOfSeven", "PlainOfSeven", "OfEight"}},
      {{"FirstOfNone", "NextOfNone"}, {"FirstOfNone", "NextOfNone"}},  // no relating layer, no rivals
  };
  for (const auto& [shown, left] : cases) {
    SCOPED_TRACE(shown.back());
    EXPECT_THAT(AfterShowing(shown), testing::ElementsAreArray(left));
    // The fixture is shared by both cases, so the views left by the first would otherwise be
    // counted in the second.
    UIViewManager::HidAllView();
    Settle();
  }
}

// Shown again, it comes to the front of its layer.
TEST_F(ShowModeTest, AViewOfARelatingLayerShownAgainComesToTheFront) {
  // The last child of a layer is its front. OfEight starts behind Plain and moves past it when
  // shown again, while showing Plain again changes nothing.
  AfterShowing({"OfEight", "Plain", "OfEight"});
  EXPECT_EQ(UIViewManager::Layer(UIFormType::PopUp).Children().back()->Name(), "OfEight");
  AfterShowing({"Plain"});
  EXPECT_EQ(UIViewManager::Layer(UIFormType::PopUp).Children().back()->Name(), "OfEight") << "a plain view stays";
}

}  // namespace
}  // namespace client
