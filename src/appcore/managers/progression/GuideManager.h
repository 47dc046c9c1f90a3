#pragma once

#include <map>
#include <set>

#include "appcore/shell/Manager.h"
#include "engine/scene/Node.h"
#include "models/data/Guide.h"
#include "models/progression/Mission.h"

namespace appcore {

struct GuideStepItem;
class GuideManager;

// What passes over a step that need not be taken.
class ISkipGuide {
 public:
  virtual ~ISkipGuide() = default;
  virtual SkipGuideType SkipType() const = 0;
  virtual void Skip(GuideManager& manager, const GuideStepItem& item) = 0;
};

// A step that a screen has reported, with its rows of the table. The one without a name stands for no step.
struct GuideStepItem {
  int32_t StepIndex{};
  std::string Name;  // of the guide
  Ref<engine::Node> ClickRect;
  Ref<engine::Node> SpeakerPos;  // where the speech points; the click rectangle when empty
  Shared<GuideStep> StepConfig;
  Shared<Guide> GuideConfig;
  Shared<ISkipGuide> SkipGuide;  // empty for a step that cannot be skipped

  bool IsEmpty() const { return Name.empty(); }
};

// What the tutorial needs of the screens and of the player's stored choices, which live above this layer.
class IGuideHost {
 public:
  virtual ~IGuideHost() = default;

  // The completed guides that the player's settings keep; `AddStored` returns whether the name is new.
  virtual bool IsStored(const std::string& guide) const = 0;
  virtual bool AddStored(const std::string& guide) = 0;
  virtual std::string StoredCurrentGuide() const = 0;
  virtual void SetStoredCurrentGuide(const std::string& guide) = 0;
  virtual bool IsOldHand() const = 0;
  virtual void Save() = 0;

  virtual void ShowStep(const Shared<GuideStepItem>& item) = 0;
  virtual void CloseGuideView() = 0;
  virtual void OpenView(const std::string& view) = 0;
  virtual void CloseView(const std::string& view) = 0;
  // Tells the publishing platform that the newcomer has finished the tutorial.
  virtual void ReportFinished() = 0;
};

// Drives the tutorial. Screens never ask for a guide: markers in their layouts report the steps that they show, and
// the manager starts a guide when its first step is reported and its conditions hold, shows the current step, and
// moves on as the player leaves it. Completion is kept in the player's settings, so it follows the account.
class GuideManager : public Manager<GuideManager> {
 public:
  static constexpr std::string_view GuideMission = "Guide_M_2_13";  // its finish lets every guide be skipped

  Notice<const std::string&> OnGuideComplete;  // by its last step

  void Start() {}
  void Stop();

  // The screens' side, installed once as the program starts.
  static bool InstallHost(Shared<IGuideHost> host);

  // From entering the game to losing the connection.
  void Init();
  void UnInit();
  bool IsInited() const { return m_inited; }

  // The control, the speech's anchor and the skip handler may be empty.
  void ReportStep(const std::string& guideName, int32_t stepIndex, NodeRef speakerPos, NodeRef clickRect,
                  Shared<ISkipGuide> skipGuide = nullptr);
  // Starts the guide again at its first reported step.
  void ShowGuide(const std::string& guideName);
  // Takes its own share of the item: a skip may replace the current step meanwhile.
  void ShowView(Shared<GuideStepItem> item);
  // Leaves that step of the current guide; a late click on a step already left does nothing.
  void GoToNextStep(int32_t stepIndex);
  void GoToNextStep();
  // Marks the guide complete, here and in the settings.
  void Skip(const std::string& guideName);
  // Runs the item's skip handler.
  void Skip(const GuideStepItem& item);
  void SetGuideCompleted(const std::string& guideName);
  void SetWaitingReportNextStep() { m_waitingReportNextStep = true; }

  bool GuideIsComplete(const std::string& guideName) const { return m_completed.contains(guideName); }
  bool GuideIsCompleted(const std::string& guideName) const { return GuideIsComplete(guideName); }
  bool TryGetConfig(const std::string& guideName, Shared<Guide>& guide) const;
  bool CanSkipGuide() const;
  bool AllGuidesIsComplete() const;

  const std::string& CurrentGuideName() const { return m_current->Name; }
  const Shared<GuideStepItem>& CurrentStep() const { return m_current; }

 private:
  static IGuideHost& Host();
  void MissionRecordChanged(MissionRecord& record);
  void ClearCurrent();
  Shared<GuideStepItem> FindItem(const std::string& guideName, int32_t stepIndex) const;

  bool m_inited = false;
  int32_t m_userId = 0;  // of the last `Init`
  std::set<std::string> m_completed;
  std::map<std::string, std::map<int32_t, Shared<GuideStepItem>>> m_guidesList;
  Shared<GuideStepItem> m_current = New<GuideStepItem>();
  bool m_waitingReportNextStep = false;
  Subscriptions m_missions;
};

}  // namespace appcore
