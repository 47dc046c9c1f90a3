/*
 * Holds the one ordered table of managers that the client starts once its data tables are loaded.
 * Each row pairs a start function with a stop function, and the order of the rows is the order of
 * starting. A manager that uses another while starting must stand below it, and since stopping
 * runs backwards, it is also stopped before the one it uses. If the start of FriendManager, the
 * seventh row, throws, the six rows above it are stopped again, from BlockManager up to
 * EntityComponentTypes.
 */
#include "appcore/Managers.h"

#include "appcore/account/AuthController.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/account/ShareManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/fight/replay/FightReplayController.h"
#include "appcore/managers/economy/BoxManager.h"
#include "appcore/managers/economy/CDkeyManager.h"
#include "appcore/managers/economy/KoiManager.h"
#include "appcore/managers/economy/PayController.h"
#include "appcore/managers/economy/PropsCardManager.h"
#include "appcore/managers/economy/PropsManager.h"
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/managers/economy/VipManager.h"
#include "appcore/managers/play/ContestManager.h"
#include "appcore/managers/play/DivisionSeasonManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "appcore/managers/play/LineGridRaceManager.h"
#include "appcore/managers/play/RankManagers.h"
#include "appcore/managers/play/RoomManager.h"
#include "appcore/managers/progression/AchievementManager.h"
#include "appcore/managers/progression/ChapterBook.h"
#include "appcore/managers/progression/GuideManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "appcore/managers/progression/SignedinManager.h"
#include "appcore/managers/social/BlockManager.h"
#include "appcore/managers/social/ChatManager.h"
#include "appcore/managers/social/CosmeticManagers.h"
#include "appcore/managers/social/FamilyManager.h"
#include "appcore/managers/social/FriendManager.h"
#include "appcore/managers/social/ImageController.h"
#include "appcore/managers/social/MailManager.h"
#include "appcore/managers/social/MessageBoard.h"
#include "appcore/managers/social/PhotoManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "appcore/managers/social/PowerGivingManager.h"
#include "appcore/resources/pools/EntityComponent.h"
#include "appcore/shell/NetPinger.h"
#include "appcore/sync/ClientSyncManager.h"

namespace appcore {
namespace {

// Each may use those above it.
// clang-format off
constexpr ManagerEntry Table[] = {
    {EntityComponentTypes::Start, EntityComponentTypes::Stop},
    EntryOf<ClientSyncManager>,
    EntryOf<PlayerManager>,
    EntryOf<FamilyManager>,
    EntryOf<RoomManager>,
    EntryOf<BlockManager>,
    EntryOf<FriendManager>,
    EntryOf<ChatManager>,
    EntryOf<AuthController>,
    EntryOf<PlayerController>,
    EntryOf<PayController>,
    EntryOf<FightManager>,
    EntryOf<FightMatchManager>,
    EntryOf<ShopManager>,
    EntryOf<FightReplayController>,
    EntryOf<ScoreRankManager>,
    EntryOf<DivisionRankManager>,
    EntryOf<PassRankManager>,
    EntryOf<StarRankManager>,
    EntryOf<MailManager>,
    EntryOf<ShareManager>,
    EntryOf<NetPinger>,
    EntryOf<SignedinManager>,
    EntryOf<MissionManager>,
    EntryOf<AchievementManager>,
    EntryOf<GuideManager>,
    EntryOf<PropsManager>,
    EntryOf<PropsCardManager>,
    EntryOf<MessageBoard>,
    EntryOf<LineGridRaceManager>,
    EntryOf<BoxManager>,
    EntryOf<PhotoManager>,
    EntryOf<ImageController>,
    EntryOf<ContestManager>,
    EntryOf<VipManager>,
    EntryOf<HeadFrameManager>,
    EntryOf<HeadDisguiseManager>,
    EntryOf<HeadIconManager>,
    EntryOf<DisguiseManager>,
    EntryOf<ChapterBook>,
    EntryOf<PowerGivingManager>,
    EntryOf<DivisionSeasonManager>,
    EntryOf<KoiManager>,
    EntryOf<CDkeyManager>,
};
// clang-format on

}  // namespace

// The array has static storage, so the span stays valid for the whole run, and it takes its length
// from the array, so a new row needs no count changed. Deferred in App.cpp copies the rows behind
// its entry for the tables the first time it is called, and App then works from that copy.
std::span<const ManagerEntry> Managers() { return Table; }

}  // namespace appcore
