/*
 * Takes likes and complaints from players as two separate requests. Both check everything first
 * and change records afterwards, so a refused request leaves no trace. A like raises the other
 * player's count and may earn him a frame or disguise, while a complaint goes straight to the
 * store.
 */
#include "common/config/DefineManager.h"
#include "models/cosmetics/HeadDecoration.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "models/social/friends/Friend.h"
#include "serialisation/social/CommunityMessages.h"
#include "server/core/Feature.h"
#include "server/core/Store.h"
#include "server/services/Bag.h"
#include "server/services/Players.h"

namespace server {
namespace {

constexpr int32_t MaxRemarkLength = 120;  // as long as the client's field

// Likes, one a day for each other player, and complaints, which are kept for whoever runs the server.
class Community : public Feature<Community> {
 public:
  void Start() {
    Handle(&Community::Like);
    Handle(&Community::Complain);
  }

 private:
  void Like(Player& player, const LikeReqMsg& request) {
    const auto target = Players::Instance().Find(request.TargetId);
    Require(target && request.TargetId != player.UserId(), EC::InvalidArg);
    Require(!player.HasLiked(request.TargetId), EC::PlayerLikeCountTooMuch);
    // The entry added under the target's id is the sender's own record of this like.
    const auto limit = New<LikeLimit>();
    limit->TargetId.Set(request.TargetId);
    player.LikeLimits.Add(request.TargetId, limit);
    // The count goes up by one here, so comparing for equality below gives a prize just once on
    // the way up: with a frame at 100 likes, the like that takes 99 to 100 earns it and the next
    // does not.
    target->LikeCount.Add(1);
    // Frames and head disguises alike may be earned by likes.
    for (const auto& frame : DefineManager::Instance().GetDefines<HeadFrameDefine>())
      if (frame->LikeCount == target->LikeCount()) Bag::GiveHeadFrame(*target, frame->Name);
    for (const auto& disguise : DefineManager::Instance().GetDefines<HeadDisguiseDefine>())
      if (disguise->LikeCount == target->LikeCount()) Bag::GiveHeadDisguise(*target, disguise->Name);
  }

  void Complain(Player& player, const ComplainReqMsg& request) {
    RequireText(request.Remark, MaxRemarkLength, EC::InvalidArg, EC::InvalidArg, TextShape::Box);
    // An id of 0 stands for a complaint about no player in particular.
    Require(request.TargetId == 0 || Players::Instance().Find(request.TargetId), EC::InvalidArg);
    Require(DateTime::Now() >= player.ComplainCdExpiredTime(), EC::ComplainCding);
    player.ComplainCdExpiredTime.Set(DateTime::Now() + TimeSpan::FromSeconds(Misc::Get()->ComplainCd));
    Store& store = Store::Instance();
    // The number keeps several complaints of one player apart: number 12 from player 345 is kept
    // as "12 by 345".
    store.Save("Complaints", Format("{0} by {1}", store.NextId("Complaints"), player.UserId()), request);
  }
};

FEATURE(Community);

}  // namespace
}  // namespace server
