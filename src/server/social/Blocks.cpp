/*
 * Lets a player block and unblock others, and sends them their whole block list when they enter
 * the game. The blocks themselves live in `Contacts`; entries are built afresh from ids for each
 * message, so no state is kept here.
 */
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "serialisation/social/BlockMessages.h"
#include "server/core/Feature.h"
#include "server/services/Contacts.h"
#include "server/services/Players.h"

namespace server {
namespace {

// A blocked player's friend requests are refused; the client drops their invitations.
class Blocks : public Feature<Blocks> {
 public:
  void Start() {
    Handle(&Blocks::Add);
    Handle(&Blocks::Remove);
    Sessions::Instance().OnEntered.Add(this, &Blocks::SendList);
  }

 private:
  static Shared<Block> EntryOf(int32_t userId, int32_t blockId) {
    auto entry = New<Block>();
    entry->UserId.Set(userId);
    entry->BlockId.Set(blockId);
    entry->Info.Set(ProfileOf(blockId));
    return entry;
  }

  void SendList(Player& player) {
    // The message goes out even when nobody is blocked, with an empty list.
    NotifyInitBlocksMsg list{std::vector<Shared<Block>>()};
    for (const int32_t blockId : Contacts::Instance().Of(player.UserId()).Blocks)
      list.Blocks.push_back(EntryOf(player.UserId(), blockId));
    Send(player.UserId(), list);
  }

  AddBlockRspMsg Add(Player& player, const AddBlockReqMsg& request) {
    Contacts& contacts = Contacts::Instance();
    Require(request.BlockId != player.UserId(), EC::CannotAddSelfAsBlock);
    // `Find` makes up a robot's record on demand, so robots can be blocked too; only an unknown id
    // fails here.
    Require(static_cast<bool>(Players::Instance().Find(request.BlockId)), EC::InvalidArg);
    Require(!contacts.HasBlocked(player.UserId(), request.BlockId), EC::BlockExists);
    // Checked before the new block is added: with a limit of 3, a player with 2 may add one, and a
    // player with 3 may not.
    Require(std::ssize(contacts.Of(player.UserId()).Blocks) < Misc::Get()->MaxBlockCount, EC::TooManyBlock);
    contacts.SetBlocked(player.UserId(), request.BlockId, true);
    return {.Block = EntryOf(player.UserId(), request.BlockId)};
  }

  void Remove(Player& player, const RemoveBlockReqMsg& request) {
    Require(Contacts::Instance().HasBlocked(player.UserId(), request.BlockId), EC::BlockNotExists);
    Contacts::Instance().SetBlocked(player.UserId(), request.BlockId, false);
  }
};
FEATURE(Blocks);

}  // namespace
}  // namespace server
