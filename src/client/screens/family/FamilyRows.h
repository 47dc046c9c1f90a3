#pragma once

#include <functional>

#include "client/ui/Views.h"
#include "models/social/family/Family.h"

namespace client {

class HeadIcon;
class NicknameLabel;
class PlayerSexIcon;

// A row of the family management view: taken from its pool, bound to one record, and given back when its host clears
// the list or its own request has done what it asked.
class IPooledRowItem {
 public:
  virtual ~IPooledRowItem() = default;

  virtual Node& SceneObject() = 0;
  // Gives the row back to its host's pool. What the row waits for ends as it is disabled there.
  void DoReturn() {
    if (GiveBack) GiveBack(*this);
  }

  // How the host takes the row back.
  std::function<void(IPooledRowItem&)> GiveBack;
};

// A member, with a chooser of their title and a way to remove them.
class FamilyMemberRow : public Component, public IPooledRowItem {
 public:
  Node& SceneObject() override { return GetNode(); }
  void RefreshData(const Shared<FamilyMember>& member);

 private:
  void Refresh(const Shared<FamilyMember>& member);
  void OnClickIdentity(int index);
  void OnClickKickout();

  Ref<NicknameLabel> _nickname;
  Ref<Dropdown> _identity;
  Ref<Button> _kickoutBtn;
  Shared<FamilyMember> _familyMember;
};

// A player who asks to join.
class FamilyJoinRequestRow : public Component, public IPooledRowItem {
 public:
  Node& SceneObject() override { return GetNode(); }
  void RefreshData(const Shared<FamilyJoinRequest>& request);

 private:
  void OnClickAccept();
  void OnClickReject();

  Ref<HeadIcon> _headIcon;
  Ref<PlayerSexIcon> _sex;
  Ref<NicknameLabel> _nickname;
  Shared<FamilyJoinRequest> _joinRequest;
};

// One line of the family's log.
class FamilyLogRow : public Component, public IPooledRowItem {
 public:
  Node& SceneObject() override { return GetNode(); }
  void RefreshData(const Shared<FamilyLog>& log);

 private:
  Ref<Label> _logContent;
  Ref<Label> _datetime;
};

}  // namespace client
