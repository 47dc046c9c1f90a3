#pragma once

#include <vector>

#include "client/ui/views/UIBaseView.h"
#include "common/timers/Timer.h"
#include "engine/widgets/Toggle.h"

namespace client {

class UIDay7Toggle;
class UIGuideMissionPage;
class UIDay7SignPage;
class UINewComersGiftPage;

// The newcomer's first week: a welcome gift, a gift for each day signed in, and each day's missions with the boxes that
// they fill. Days still to come are locked.
class UIGuideMissionView : public UIBaseView {
 public:
  // At the lobby's entry, after its other pop-ups: queues the view while the week's mission is open, once the tutorial
  // is over and the live switch asks for it.
  static void ShowDay7GuideView();

  // The bundle of its layouts, which goes when the view has closed.
  static constexpr const char* guidemissionBundle = "kguidemission";

 private:
  void DoOpenStart() override;
  void DoCloseStart() override;
  void DoCloseComplete() override;

  void ChoosePage();
  // Draws the tabs, and returns the index of today's, or 0 past the week.
  int32_t RefreshDayToggle();
  void RefreshAll();

  void OnClickHelp();
  // Turns the showcase of the grand prizes one place on. It turns once round after the view opens, then rests.
  void StepBigAward();

  void OnClickDay(int32_t day, bool on);
  void OnClickDay0(bool on) { OnClickDay(0, on); }
  void OnClickDay1(bool on) { OnClickDay(1, on); }
  void OnClickDay2(bool on) { OnClickDay(2, on); }
  void OnClickDay3(bool on) { OnClickDay(3, on); }
  void OnClickDay4(bool on) { OnClickDay(4, on); }
  void OnClickDay5(bool on) { OnClickDay(5, on); }
  void OnClickDay6(bool on) { OnClickDay(6, on); }
  void OnClickNewComersGift(bool on) { ReportPage(on, "萌新豪礼"); }
  void OnClickSendDisguise(bool on) { ReportPage(on, "登录送挂饰"); }
  void OnClickSendClothes(bool on) { ReportPage(on, "萌新送时装"); }
  // Tells the live service which page the player turned to, by the names that its reports know.
  static void ReportPage(bool on, const std::string& page);

  Ref<UIGuideMissionPage> m_GuideMissionPage;
  std::vector<Ref<UIDay7Toggle>> m_DayToggles;
  Ref<UIDay7SignPage> m_UIDay7SignPage;
  Ref<UINewComersGiftPage> m_UINewComersGiftPage;
  std::vector<Ref<Toggle>> m_PageToggles;  // the gift, the sign-in days, the day missions
  std::vector<Ref<Toggle>> m_BigAwardToggles;
  int32_t m_TimerInterval = 1000;  // ms from one grand prize to the next
  Timer m_Timer;
  size_t m_stepsLeft = 0;
};

}  // namespace client
