// A fight's skills: one object for each status that a player holds, and the way of the server's notices to them.

#include "appcore/account/PlayerManager.h"
#include "appcore/fight/BaseFightController.h"
#include "common/core/log/Logger.h"
#include "serialisation/fight/SkillMessages.h"

namespace appcore {

namespace {

// Looks up without inserting and hands out a shared pointer, so the skill stays alive for the
// caller even if it leaves the map meanwhile.
Shared<BasePropsSkill> Find(const std::map<int64_t, Shared<BasePropsSkill>>& skills, int64_t id) {
  const auto found = skills.find(id);
  return found == skills.end() ? nullptr : found->second;
}

}  // namespace

// Hands those members of the notice to its skill, provided that the skill reacts to this kind of notice.
template <class Reaction, class Message, class... Members>
void BaseFightController::RouteToSkill(Members Message::*... members) {
  // The member pointers are captured by value, because the handler runs long after this call has
  // returned.
  Handle<Message>([this, members...](const Message& message) {
    const Skill skill = Find(m_skills, message.SkillEntityId);
    const Shared<Reaction> reaction = skill.As<Reaction>();
    // A skill whose class lacks this interface drops the notice here, before the screens hear of
    // it.
    if (!reaction) return;
    // The members are passed in the order given to RouteToSkill, which must match the parameters
    // of the interface's OnFire: for a cell, first CellId and then Cells.
    reaction->OnFire(message.*members...);

    const Context owner = m_contexts.GetOrDefault(skill->OwnerId());
    Context target;
    // Decided at compile time for each message type, since a plain test would not compile for a
    // message without TargetUserId. Such a skill counts its owner as the target.
    if constexpr (requires { message.TargetUserId; })
      target = m_contexts.GetOrDefault(message.TargetUserId);
    else
      target = owner;
    // The skill has already reacted by now; only the controller's own event needs both contexts to
    // be known.
    if (owner && target) OnNotifyFireSkill(*this, skill, owner, target);
  });
}

void BaseFightController::StartSkills() {
  Handle<FireSkillRspMsg>([this](const FireSkillRspMsg& message) {
    // The skill passed on is null when the player no longer holds it, so listeners have to allow
    // for that.
    OnFirePropsSkillRsp(*this, Find(m_myPropsSkills, message.SkillEntityId), message.TargetPlayerId, message.ErrorCode);
  });
  RouteToSkill<ISkillOnFire>(&NotifyFireSkillMsg::Cells);
  RouteToSkill<ISkillOnFireToCell>(&NotifyFireSkillToCellMsg::CellId, &NotifyFireSkillToCellMsg::Cells);
  RouteToSkill<ISkillOnFireToCells>(&NotifyFireSkillToCellsMsg::Cells);
  RouteToSkill<ISkillOnFireToPlayer>(&NotifyFireSkillToPlayerMsg::TargetUserId, &NotifyFireSkillToPlayerMsg::Cells);
}

void BaseFightController::StopSkills() {
  m_myPropsSkills.clear();
  // The map is emptied before any skill is destroyed, and each is guarded by itself, so one
  // failure does not leave the rest undestroyed.
  for (const auto& entry : std::exchange(m_skills, {})) TryAndLog([&] { entry.second->Destroy(); });
}

void BaseFightController::RestoreSkills(IFightContext& context) {
  // Skills that the player holds already are added directly, without OnNotifySkillAdded; only
  // those that come later raise it.
  for (const auto& status : context.PropsSkillsStatus.Values()) AddSkill(status);
  m_whileStarted.Add(context.PropsSkillsStatus.OnAdd, this, &BaseFightController::OnAddSkill);
  m_whileStarted.Add(context.PropsSkillsStatus.OnRemove, this, &BaseFightController::OnRemoveSkill);
}

BaseFightController::Skill BaseFightController::AddSkill(const Shared<PropsSkillStatus>& status) {
  const int64_t id = status->EntityId();
  // Null for an id that is already held, as well as for a status that yields no skill object.
  // OnAddSkill therefore announces no skill twice.
  Skill skill = m_skills.contains(id) ? nullptr : BasePropsSkill::Create(status, *this);
  if (!skill) return nullptr;
  m_skills[id] = skill;
  if (status->UserId() == PlayerManager::MyUserId()) m_myPropsSkills[id] = skill;
  return skill;
}

void BaseFightController::OnAddSkill(int64_t, const Shared<PropsSkillStatus>& status) {
  if (const Skill skill = AddSkill(status)) OnNotifySkillAdded(*this, skill);
}

void BaseFightController::OnRemoveSkill(int64_t, const Shared<PropsSkillStatus>& status) {
  const Skill skill = Find(m_skills, status->EntityId());
  if (!skill) return;
  // The skill leaves both maps first, so listeners no longer find it by id. It is destroyed last,
  // because they may still ask it for its controller or board, and a listener that throws does not
  // prevent that.
  m_myPropsSkills.erase(skill->Id());
  m_skills.erase(skill->Id());
  TryAndLog([&] { OnNotifySkillRemoved(*this, skill); });
  skill->Destroy();
}

}  // namespace appcore
