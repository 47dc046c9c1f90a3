/*
 * Fills the entries of the head icon chooser and passes the player's choice on through events.
 * Init sets an entry up and raises its event at once if the entry is the one in use, so a listener
 * that needs this must subscribe before Init. UnInit turns the entry off silently for its next
 * use. Photo entries also wait for a thumbnail from ImageController. The rest orders frames and
 * disguises for the list and keeps a red dot in step with the player's new ones.
 */
#include "client/screens/playerspace/HeadItems.h"

#include <algorithm>
#include <tuple>

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/ImageController.h"
#include "client/screens/playerspace/PlayerCards.h"
#include "client/screens/playerspace/UIPlayerSpaceView.h"
#include "client/ui/Views.h"
#include "engine/services/Picture.h"
#include "models/cosmetics/HeadIconDefine.h"
#include "models/player/Player.h"
#include "views/PlayerSpace.h"

namespace client {

COMPONENT(SystemHeadIconItem, headIcon, _btnToggle, OnClick);
COMPONENT(CustomHeadIconItem, m_RawImage, m_Wait, _add, _btnToggle, OnClick);
COMPONENT(HeadDecorationItem, headIcon, lockMark, redDotMark, _btnToggle, OnClick);
COMPONENT(HeadFrameItem);
COMPONENT(HeadDisguiseItem);

void SystemHeadIconItem::Init(const std::string& defineName, const SpriteRef& sprite) {
  _defineName = defineName;
  headIcon->SetSprite(sprite);
  // Turned off silently first, so that a reused entry reports nothing about its last use and the
  // SetIsOn below is a real change that reaches OnClick.
  _btnToggle->SetIsOnWithoutNotify(false);
  if (defineName == PlayerManager::MyPlayer()->HeadIcon()) _btnToggle->SetIsOn(true);
}

void SystemHeadIconItem::UnInit() { _btnToggle->SetIsOnWithoutNotify(false); }

void SystemHeadIconItem::OnClick(bool on) {
  if (on) OnClickSystemHeadIcon(_defineName);
}

void CustomHeadIconItem::Init(const Shared<Photo>& photo, const Ref<ToggleGroup>& group) {
  _btnToggle->SetGroup(group);
  _btnToggle->SetIsOnWithoutNotify(false);
  _photo = photo;
  _add->SetActive(!photo);
  m_Wait->SetActive(static_cast<bool>(photo));
  m_RawImage->SetActive(false);
  // Drops the subscriptions for the previous photo before the early return, so that an entry
  // turned into the way to the album hears of no images.
  m_awaiting.Clear();
  if (!photo) return;

  auto& images = ImageController::Instance();
  const std::string fileName = ImageController::GetSmallImageName(photo->ImageName());
  m_awaiting.Add(images.OnGetImageSuccess, this, [this, fileName](const std::string& name, const Bytes& bytes) {
    // The event is raised for every image fetched, so each entry picks out its own by file name.
    if (name != fileName) return;
    m_Wait->SetActive(false);
    m_RawImage->SetActive(true);
    m_RawImage->SetPicture(Picture::Decode(bytes));
  });
  m_awaiting.Add(images.OnGetImageFail, this, [this, fileName](const std::string& name) {
    if (name != fileName) return;
    m_Wait->SetActive(false);
    HintUtility::ShowHint(Language::DownladFileFail(name));
  });
  // Asked for only after both subscriptions are in place; an answer raised during the call would
  // otherwise be missed.
  images.GetImage(fileName);
  // Comes after _photo is set, because turning the toggle on runs OnClick, which without a photo
  // would open the album instead.
  if (HeadIconHelper::MakePhotoHeadIcon(photo->ImageName()) == PlayerManager::MyPlayer()->HeadIcon())
    _btnToggle->SetIsOn(true);
}

void CustomHeadIconItem::UnInit() {
  m_awaiting.Clear();
  _btnToggle->SetIsOnWithoutNotify(false);
  _photo = nullptr;
}

void CustomHeadIconItem::OnClick(bool on) {
  if (!on) return;
  if (_photo) return OnClickCustomHeadIcon(HeadIconHelper::MakePhotoHeadIcon(_photo->ImageName()), _photo->Id());
  // Photos are added in the album, which is the player's own.
  UIViewManager::HidView(views::UISetHeadIconlView);
  PlayerCards::ShowSpace(PlayerManager::MyUserId(), UIPlayerSpaceView::togPhoto);
}

void HeadDecorationItem::Init(const Shared<HeadDecorationDefine>& define, bool inUse, bool confirmedUnlock,
                              const HeadDecoration* owned) {
  m_define = define;
  m_confirmedUnlock = confirmedUnlock;
  bool isNew = false;
  if (!define) {
    // The entry without a define stands for wearing nothing, so it is never locked and never new.
    m_locked = false;
    headIcon->SetActive(false);
  } else {
    // An expired record counts as locked and shows no dot; an unexpired one that is not yet
    // confirmed is unlocked with a dot.
    m_locked = !owned || owned->IsExpired();
    isNew = owned && !confirmedUnlock && !owned->IsExpired();
    headIcon->SetActive(true);
    headIcon->SetSprite(SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::PlayerHeadIcon, define->Icon));
  }
  lockMark->SetActive(m_locked);
  redDotMark->SetActive(isNew);
  // The toggle is set silently and OnChosen is raised by hand, so that the listener gets false
  // here and true only from OnClick. It comes last, as the listener is handed this item and may
  // read its fields.
  _btnToggle->SetIsOnWithoutNotify(inUse);
  if (inUse) OnChosen(*this, false);
}

void HeadDecorationItem::UnInit() {
  _btnToggle->SetIsOnWithoutNotify(false);
  m_define = nullptr;
}

void HeadDecorationItem::ShowNewMark(bool show) { redDotMark->SetActive(show); }

bool HeadDecorationItem::ShowsNewMark() const { return redDotMark->ActiveSelf(); }

void HeadDecorationItem::OnClick(bool on) {
  if (on) OnChosen(*this, true);
}

void SortHeadDecorations(std::vector<SortedHeadDecoration>& records) {
  // A strict order over these keys, so that the sort is stable: the lists keep the tables' order on a tie.
  const auto key = [](const SortedHeadDecoration& record) {
    // False sorts before true, so unlocked records lead, and among them the unconfirmed. For
    // example, new at 500, confirmed at 100 and locked with order 2 give (false, 0, false, 500),
    // (false, 0, true, 100) and (true, 2, false, 0), in that order. Define is read only for a
    // locked record, which must therefore have one.
    return record.Locked ? std::tuple(true, record.Define->Order, false, int64_t{0})
                         : std::tuple(false, 0, record.ConfirmedUnlock, record.UnlockTimestamp);
  };
  std::ranges::stable_sort(records, [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

namespace {

template <class Record>
bool AnyNew(const StrKeySyncDictionary<Record>& owned) {
  // An expired one cannot be chosen, so nothing would ever confirm it.
  return std::ranges::any_of(owned, [](const auto& entry) {
    const auto& record = entry.second;
    return record && !record->ConfirmedUnlock() && !record->IsExpired();
  });
}

}  // namespace

bool ExistNew(const StrKeySyncDictionary<HeadFrame>& owned) { return AnyNew(owned); }
bool ExistNew(const StrKeySyncDictionary<HeadDisguise>& owned) { return AnyNew(owned); }

// A dot on the chooser's tab while a frame, or a disguise, is new.
template <class Record, StrKeySyncDictionary<Record> PlayerCard::*Owned>
class NewHeadDecorationHint : public Component {
  void OnEnabled() override {
    const auto me = PlayerManager::MyPlayer();
    if (!me) return;
    // The pointer to member selects the frames or the disguises, so one body serves both
    // components.
    auto& owned = (*me).*Owned;
    WhileEnabled(owned.OnAdd, this, &NewHeadDecorationHint::Recount);
    WhileEnabled(owned.OnRemove, this, &NewHeadDecorationHint::Recount);
    WhileEnabled(owned.OnItemChanged, this, &NewHeadDecorationHint::Recount);
    // The events tell only of later changes, so the dot is also set once now.
    Recount();
  }

  void Recount() {
    if (const auto me = PlayerManager::MyPlayer()) _redDot->SetActive(ExistNew((*me).*Owned));
  }

  Ref<Node> _redDot;
};

using NewHeadFrameHint = NewHeadDecorationHint<HeadFrame, &Player::HeadFrames>;
using NewHeadDisguiseHint = NewHeadDecorationHint<HeadDisguise, &Player::HeadDisguises>;
COMPONENT(NewHeadFrameHint, _redDot);
COMPONENT(NewHeadDisguiseHint, _redDot);

}  // namespace client
