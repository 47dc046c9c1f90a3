#include "server/services/Newcomer.h"

#include "common/config/ConfigManager.h"
#include "common/config/DefineManager.h"
#include "common/records/Describe.h"
#include "common/timers/ServerTimestamp.h"
#include "models/cosmetics/Disguise.h"
#include "models/cosmetics/HeadDecoration.h"
#include "models/cosmetics/HeadIconDefine.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/economy/props/PropsCard.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "server/services/Bag.h"

namespace server {
namespace {

struct NewcomerGifts {
  int32_t Coin{};
  int32_t Diamond{};
  int32_t VipDays{};
  int32_t VipDailyUpGrowth{};  // that each day of those brings
  int32_t FreeRenames{};
  int32_t SuitCount{};
  Dictionary<std::string, int32_t> Props;
  List<std::string> Cards;  // owned, and worn in this order
};
JSON_RECORD(NewcomerGifts, Coin, Diamond, VipDays, VipDailyUpGrowth, FreeRenames, SuitCount, Props, Cards);

void GiveCards(Player& player, const NewcomerGifts& gifts) {
  for (const auto& define : DefineManager::Instance().GetDefines<PropsCardDefine>()) {
    const auto card = New<PropsCard>();
    card->DefineName.Set(define->Name);
    card->Level.Set(PropsCardLevelManager::MinLevel + gifts.Cards.Contains(define->Name));
    player.PropsCards.Add(define->Name, card);
  }
  for (int32_t index = 0; index < gifts.SuitCount; ++index) {
    const auto suit = New<PropsCardSuit>();
    suit->Index.Set(index);
    for (int32_t slot = 0; slot < gifts.Cards.Count(); ++slot) {
      if (player.IsUnlockedPropsCardSlot(slot)) suit->SetSlot(slot, gifts.Cards[slot]);
    }
    player.PropsCardSuits.Add(index, suit);
  }
}

// Among the heads that a player may choose: a hidden one is only a role's.
std::string BuiltInHeadOf(int32_t userId) {
  std::vector<Shared<HeadIconDefine>> icons;
  for (const auto& icon : DefineManager::Instance().GetDefines<HeadIconDefine>())
    if (icon->IsVisible) icons.push_back(icon);
  return icons.at(static_cast<size_t>(userId) % icons.size())->Name;
}

void GiveLooks(Player& player, const Misc& misc) {
  player.HeadIcon.Set(BuiltInHeadOf(player.UserId()));
  Bag::GiveHeadFrame(player, misc.DefaultHeadFrame);
  player.HeadFrames.Find(misc.DefaultHeadFrame)->ConfirmedUnlock.Set(true);  // given, so never new
  player.HeadFrame.Set(misc.DefaultHeadFrame);
  Bag::GiveDisguise(player, misc.DefaultLineCellFace);
  player.LineCellFace.Set(misc.DefaultLineCellFace);
}

}  // namespace

Shared<Player> MakeNewcomer(int32_t userId, const std::string& nickName) {
  const auto gifts = ConfigManager::Instance().Get<NewcomerGifts>("Server/Newcomer.json");
  Shared<Player> player = New<Player>();
  const int64_t now = ServerTimestamp::Instance().Now();
  player->UserId.Set(userId);
  player->NickName.Set(nickName);
  player->CreateTimestamp.Set(now);
  player->FreeModifyTimesOfNickName.Set(gifts->FreeRenames);
  player->Coin.Set(gifts->Coin);
  player->Diamond.Set(gifts->Diamond);
  player->VipExpiredTimestamp.Set(now + gifts->VipDays * TimeSpan::TicksPerDay / TimeSpan::TicksPerSecond);
  player->VipDailyUpGrowth.Set(gifts->VipDailyUpGrowth);
  player->ResetVipPrivileges();
  player->Power.Set(player->GetMaxRestorePower());
  player->LastPVELevelName.Set(PVEChapterManager::Instance().Levels()[0]->Name);
  for (const auto& [name, count] : gifts->Props) Bag::GiveProps(*player, name, count);
  GiveCards(*player, *gifts);
  GiveLooks(*player, *Misc::Get());
  return player;
}

void WearRole(Player& player, const std::string& roleName) {
  const auto role = DefineManager::Instance().GetDefine<DisguiseDefine>(roleName);
  Bag::GiveDisguise(player, role->Name);
  Bag::GiveDisguise(player, role->DefaultFashion);
  player.Disguises.Find(role->Name)->Fashion.Set(role->DefaultFashion);  // what its fashion list marks as worn
  player.Fashion.Set(role->DefaultFashion);
}

void TakeFirstRole(Player& player, const std::string& roleName) {
  WearRole(player, roleName);
  if (std::string head = HeadOfRole(roleName); !head.empty()) player.HeadIcon.Set(std::move(head));
}

std::string HeadOfNewcomer(int32_t userId, const std::string& roleName) {
  std::string head = HeadOfRole(roleName);
  return head.empty() ? BuiltInHeadOf(userId) : head;
}

std::string HeadOfRole(const std::string& roleName) {
  const auto role = DefineManager::Instance().GetDefine<DisguiseDefine>(roleName);
  if (!role) return {};
  for (const auto& head : DefineManager::Instance().GetDefines<HeadIconDefine>()) {
    if (head->Icon == role->Icon) return head->Name;
  }
  return {};
}

}  // namespace server
