/*
 * Runs the opening of a level as a chain in which each step starts the next: Init fills the panel,
 * PlayTweener flies it in, ShowBoosters builds a second timeline, HearTheGuide waits for a guide
 * that is showing, and ReportEnd tells the fight controller. _sequenceTweener holds the timeline
 * in progress, so killing it breaks the chain. The score itself may be set to 0 for the show, and
 * _oldScore keeps the real one for an opening that is cut short.
 */
#include "client/fight/fight/pve/PveWorldofwar.h"

#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/pve/PassivePropsShows.h"
#include "client/fight/fight/pve/PveLevelTargets.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "common/config/DefineManager.h"
#include "engine/tween/NodeTweens.h"
#include "views/Guide.h"

namespace client {
namespace {

bool Uses(const IFightContext& context, std::string_view passiveName) {
  return std::ranges::find(context.PassiveNamesInUsing, passiveName) != context.PassiveNamesInUsing.end();
}

}  // namespace

COMPONENT(PveWorldofwar, _levelTargetsController, _timeLimit, _audioClip, _flyDistance, _showTimeNoSkill, _flyDuration,
          _left, _middle, _jiaShiQi, _zhaDanJiaSu, _jianLiangBao, _guideSteps);

std::string TimeLimitText(int64_t milliseconds) {
  // A negative time counts as none. Hours appear from exactly one hour on: 3,599,000 ms gives
  // 59:59, and 3,725,000 ms gives 1:02:05.
  const TimeSpan limit = TimeSpan::FromMilliseconds(static_cast<double>(std::max<int64_t>(milliseconds, 0)));
  return limit.ToString(limit.Ticks >= TimeSpan::TicksPerHour ? "h:mm:ss" : "mm:ss");
}

void PveWorldofwar::ShowRaycastMask(bool show) {
  GetNode().Parent()->SetActive(show);
  SetActive(false);
}

void PveWorldofwar::HideBlackMask() { GetNode().Parent()->SetActive(false); }

void PveWorldofwar::Init(IFightController& fightController) {
  _fightController = dynamic_cast<PVEFightController*>(&fightController);
  if (!_fightController) return HideBlackMask();
  UISound::PlayOneShot(_audioClip);
  _levelTargetsController->Init(fightController);
  _timeLimit->SetText(Language::PveLevelTimeLimit(TimeLimitText(_fightController->BattleDurationLimit())));
  GetNode().Parent()->SetActive(true);
  SetActive(true);
  PlayTweener();
}

void PveWorldofwar::PlayTweener() {
  _sequenceTweener.Kill();
  const auto context = _fightController->MyPVEContext();
  // Must be read before the score is set to 0 below, because SkipTweener puts this value back.
  _oldScore = context->Score();
  // The shows count these up again.
  if (Uses(*context, "ZhaDanJiaSu")) context->Score.Set(0);
  if (Uses(*context, "JianLiangBao")) {
    for (const auto& list : {_left, _middle}) {
      list->ForeachItem([](const std::string&, PveLevelTargetItem& item) {
        const auto& target = *item.PveTargetCompletion();
        // Only the label changes, not the target. With 20 originally, 15 now and none collected it
        // reads X20, until a change of the target makes the item write X15.
        item.UpdateCount(target.OriginTargetCount() - target.Count());
        return true;
      });
    }
  }
  GetNode().SetLocalPosition({static_cast<float>(-_flyDistance), 0});
  _sequenceTweener =
      Sequence(this).Append(Tweens::MoveLocal(GetNode(), {}, _flyDuration)).AppendCallback([this] { ShowBoosters(); });
}

void PveWorldofwar::ShowBoosters() {
  const auto context = _fightController->MyPVEContext();
  Sequence timeline(this);
  // Without boosters nothing else would hold the panel in the middle. By default the opening then
  // takes 2 + 1.8 + 2 = 5.8 s.
  if (context->PassiveNamesInUsing.empty()) timeline.AppendInterval(_showTimeNoSkill);
  for (const std::string& name : context->PassiveNamesInUsing) {
    const auto show = ShowOf(name);
    const auto define = show ? DefineManager::Instance().GetDefine<PropsSkillDefine>(name) : nullptr;
    // A name without a show or a define is passed over and adds no time.
    if (define) timeline.Append(show->GeTweener(*_fightController, *define));
  }
  _sequenceTweener = timeline.Append(Tweens::MoveLocal(GetNode(), {static_cast<float>(_flyDistance), 0}, _flyDuration))
                         .AppendCallback([this] { HearTheGuide(); });
}

// A guide's bubble holds the board, and the level's clock must not run under it: the end is reported once it has gone.
void PveWorldofwar::HearTheGuide() {
  // The markers wake before the guide view is looked up, so that a guide they open at once is
  // already seen below.
  if (_guideSteps) _guideSteps->SetActive(true);
  const auto guide = UIViewManager::GetView(views::UIGuideView);
  if (!guide || !guide->IsShown()) return ReportEnd();
  HideBlackMask();  // the guide speaks of what lies under it, and its own shade takes the taps
  m_whileGuided.Add(guide->OnCloseComplete, this, [this] {
    // The subscription ends first, so that a guide opened and closed again later does not report a
    // second end.
    m_whileGuided.Clear();
    ReportEnd();
  });
}

Ref<BasePvePassivePropsSkillTweener> PveWorldofwar::ShowOf(const std::string& passiveName) const {
  if (passiveName == "JiaShiQi") return _jiaShiQi;
  if (passiveName == "ZhaDanJiaSu") return _zhaDanJiaSu;
  if (passiveName == "JianLiangBao") return _jianLiangBao;
  return {};
}

void PveWorldofwar::ReportEnd() {
  if (_fightController) ToastUnlessSuccess(_fightController->ReportReadyEnd());
}

void PveWorldofwar::SkipTweener() {
  _sequenceTweener.Kill();
  m_whileGuided.Clear();
  // This writes the score from before the opening over whatever stands now, so it belongs to an
  // opening in progress. UnInit calls it only while the sequence plays.
  if (const auto context = _fightController ? _fightController->MyPVEContext() : nullptr) context->Score.Set(_oldScore);
}

void PveWorldofwar::UnInit() {
  // An opening cut short leaves the score as the server has it.
  if (_sequenceTweener.IsPlaying()) SkipTweener();
  m_whileGuided.Clear();
  // Dropped only after SkipTweener, which reaches the score through it. Without a controller,
  // ReportEnd sends nothing.
  _fightController.Reset();
  for (const auto& show : {_jiaShiQi, _zhaDanJiaSu, _jianLiangBao}) show->Restore();
  _levelTargetsController->UnInit();
}

}  // namespace client
