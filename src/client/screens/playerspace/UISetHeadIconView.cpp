// The head chooser: a tab each for the icons, the frames and the disguises, and a preview of the head with the choice.

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/CosmeticManagers.h"
#include "appcore/managers/social/PhotoManager.h"
#include "client/screens/playerspace/HeadItems.h"
#include "client/screens/playerspace/PlayerSpaceTexts.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/menus/UITabPage.h"
#include "client/widgets/player/HeadIcon.h"
#include "common/config/DefineManager.h"
#include "models/cosmetics/HeadIconDefine.h"
#include "models/cosmetics/PlayerHeadFrameHelper.h"
#include "models/player/Player.h"

namespace client {

namespace {

// A head icon this long is no define's name, so it is a photo.
constexpr size_t LongestDefineName = 29;

// One stored value carries both the frame and the disguise. The helper splits it, so that either
// can be previewed with the other left as worn.
PlayerHeadFrameHelper::HeadFrameSetting Worn() {
  return PlayerHeadFrameHelper::GetHeadFrame(PlayerManager::MyPlayer()->HeadFrame());
}

template <class T>
Shared<T> DefineNamed(const std::string& name) {
  // An empty or unknown name gives null, and GetDefine is called only for a name that the tables
  // hold.
  const auto& defines = DefineManager::Instance();
  return !name.empty() && defines.IsDefine(name) ? defines.GetDefine<T>(name) : nullptr;
}

}  // namespace

// The head as it would look with the choice, what the choice is, and the button that wears it.
class UIHeadPreviewPnl : public Component {
 public:
  // Refresh and OnClickUse each switch over these kinds without a default, so a new kind needs a
  // case in both.
  enum class PreviewType { SysHeadIcon, CustomHeadIcon, HeadFrame, HeadDisguise };

  // The head as the player wears it.
  void ResetPreview() {
    const Player& me = *PlayerManager::MyPlayer();
    const auto worn = Worn();
    _headIcon->Refresh(me.HeadIcon(), worn.HeadFrame, worn.HeadDisguise);
  }

  // A tab was shown: nothing is previewed until something is chosen, so nothing can be used.
  void SetCurrentPreviewType(PreviewType type) {
    ResetPreview();
    _currentPreviewType = type;
    // OnClickUse sends these two fields, so a choice from the previous tab must not survive the
    // switch.
    _defineName.clear();
    _photoId = 0;
    for (const auto& label : {_name, _description, _howToGet, _expiredDate}) label->SetText("");
    SetUseBtn(false, Language::Use());
  }

  // Stores the kind and the name before drawing, so that OnClickUse sends what was chosen last.
  // The photo id concerns icons only; the branches for frames and disguises leave it alone.
  void Refresh(const std::string& defineName, int64_t photoId, PreviewType type) {
    _currentPreviewType = type;
    _defineName = defineName;
    switch (type) {
      case PreviewType::SysHeadIcon:
      case PreviewType::CustomHeadIcon:
        return RefreshHeadIcon(defineName, photoId, type);
      case PreviewType::HeadFrame:
        return RefreshHeadFrame(defineName);
      case PreviewType::HeadDisguise:
        return RefreshHeadDisguise(defineName);
    }
  }

 private:
  void RefreshHeadIcon(const std::string& name, int64_t photoId, PreviewType type) {
    _photoId = photoId;
    const auto worn = Worn();
    // Only the icon is replaced; the frame and the disguise stay as worn, so the preview matches
    // the head after use.
    _headIcon->Refresh(name, worn.HeadFrame, worn.HeadDisguise);
    // Wearing is decided by name for built-in icons and photos alike, and what is already worn
    // cannot be used again.
    const bool wearing = name == PlayerManager::MyPlayer()->HeadIcon();
    SetUseBtn(!wearing, wearing ? Language::InUsing() : Language::Use());
    // A photo has no define to describe it, so its texts are fixed.
    if (type == PreviewType::CustomHeadIcon) {
      _name->SetText(Language::CustomHeadIcon());
      _description->SetText(Language::CustomHeadIcon());
      _howToGet->SetText(Language::FromPhotos());
    } else if (const auto define = DefineNamed<HeadIconDefine>(name)) {
      _name->SetText(define->DisplayName);
      _description->SetText(define->Description);
      _howToGet->SetText("");
    }
    // Neither built-in icons nor photos carry an expiry here.
    _expiredDate->SetText(Language::Forever());
  }

  void RefreshHeadFrame(const std::string& name) {
    const auto define = DefineNamed<HeadFrameDefine>(name);
    if (!define) return;
    const auto worn = Worn();
    _headIcon->Refresh(PlayerManager::MyPlayer()->HeadIcon(), name, worn.HeadDisguise);
    // The record is null for a frame that the player does not have, and Describe then shows it as
    // locked.
    Describe(*define, PlayerManager::MyPlayer()->HeadFrames.Find(name).Get(), name == worn.HeadFrame);
  }

  void RefreshHeadDisguise(const std::string& name) {
    const auto worn = Worn();
    // An empty name is a real choice here: the entry that takes the disguise off. It has no
    // define, so its texts are set in place, and the button works only while some disguise is
    // worn.
    if (name.empty()) {
      _headIcon->Refresh(PlayerManager::MyPlayer()->HeadIcon(), worn.HeadFrame, "");
      const bool wearing = worn.HeadDisguise.empty();
      SetUseBtn(!wearing, wearing ? Language::InUsing() : Language::Use());
      _name->SetText(Language::EmptyHeadDisguise());
      _description->SetText(Language::EmptyHeadDisguise());
      _howToGet->SetText("");
      _expiredDate->SetText(Language::Forever());
      return;
    }
    const auto define = DefineNamed<HeadDisguiseDefine>(name);
    if (!define) return;
    _headIcon->Refresh(PlayerManager::MyPlayer()->HeadIcon(), worn.HeadFrame, name);
    Describe(*define, PlayerManager::MyPlayer()->HeadDisguises.Find(name).Get(), name == worn.HeadDisguise);
  }

  // An owned one counts here even once it has expired: its date tells when.
  void Describe(const HeadDecorationDefine& define, const HeadDecoration* owned, bool wearing) {
    _name->SetText(define.DisplayName);
    _description->SetText(define.Description);
    _howToGet->SetText(define.ObtainingDescription);
    // Without a record the decoration can be looked at but not used, whatever the button said for
    // the last choice.
    if (!owned) {
      _expiredDate->SetText(Language::MissionStateLocked());
      return SetUseBtn(false, Language::MissionStateLocked());
    }
    // Only a decoration with a time limit shows an expiry time.
    _expiredDate->SetText(owned->IsTimeliness() ? Format("{0:yyyy-MM-dd HH:mm:ss}", owned->ExpiredTime())
                                                : Language::Forever());
    SetUseBtn(!wearing, wearing ? Language::InUsing() : Language::Use());
  }

  void SetUseBtn(bool interactable, const std::string& text) {
    _useBtn->SetInteractable(interactable);
    _useBtnText->SetText(text);
  }

  // The kind previewed last decides the request. A photo is sent by its id and the other kinds by
  // name, where an empty disguise name means wearing none. The requests are tied to the time that
  // the panel is enabled.
  void OnClickUse() {
    // Once the use has succeeded, the choice is what the player wears, so the button is set to the
    // same state that a new preview would give it.
    const auto used = [this] { SetUseBtn(false, Language::InUsing()); };
    switch (_currentPreviewType) {
      case PreviewType::SysHeadIcon: {
        HeadIconManager& icons = HeadIconManager::Instance();
        Request(EnabledScope(), icons.OnUseBuiltinHeadIcon, icons.UseBuiltinHeadIcon(_defineName), used);
        return;
      }
      case PreviewType::CustomHeadIcon: {
        HeadIconManager& icons = HeadIconManager::Instance();
        Request(EnabledScope(), icons.OnUsePhotoHeadIcon, icons.UsePhotoHeadIcon(_photoId), used);
        return;
      }
      case PreviewType::HeadFrame: {
        HeadFrameManager& frames = HeadFrameManager::Instance();
        Request(EnabledScope(), frames.OnUse, frames.Use(_defineName), used);
        return;
      }
      case PreviewType::HeadDisguise: {
        HeadDisguiseManager& disguises = HeadDisguiseManager::Instance();
        Request(EnabledScope(), disguises.OnUse, disguises.Use(_defineName), used);
        return;
      }
    }
  }

  Ref<HeadIcon> _headIcon;
  Ref<Label> _name;
  Ref<Label> _description;
  Ref<Label> _howToGet;
  Ref<Label> _expiredDate;
  Ref<Button> _useBtn;
  Ref<Label> _useBtnText;
  // Read only by the request for a photo; choosing a built-in icon sets it to 0.
  int64_t _photoId = 0;
  // Empty while nothing is chosen, and also for the entry that takes the disguise off. In the
  // first case the button is disabled, so the empty name is not sent.
  std::string _defineName;
  PreviewType _currentPreviewType = PreviewType::SysHeadIcon;
};

using PreviewType = UIHeadPreviewPnl::PreviewType;

// The built-in icons, then the player's reviewed photos, newest first, and the way to add one.
class UIHeadIconPnl : public Component {
  void OnEnabled() override {
    const Player& me = *PlayerManager::MyPlayer();
    // A stored icon name of 30 characters or more starts the panel as a photo, one of 29 or fewer
    // as a built-in icon.
    _previewPnl->SetCurrentPreviewType(me.HeadIcon().size() > LongestDefineName ? PreviewType::CustomHeadIcon
                                                                                : PreviewType::SysHeadIcon);
    // GetPoolObj adds a row at each call, so the rows are cleared before they are filled.
    _systemIcons.CleanPool();
    for (const auto& define : DefineManager::Instance().GetDefines<HeadIconDefine>()) {
      if (!define->IsVisible) continue;
      SystemHeadIconItem& item = _systemIcons.GetPoolObj();
      item.OnClickSystemHeadIcon.Add(this, &UIHeadIconPnl::OnClickSysHeadIcon);
      item.Init(define->Name, SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::PlayerHeadIcon, define->Icon));
    }
    // Photos held already are shown at once, and the answer to the request below draws them again.
    ShowPhotos();
    PhotoManager& photos = PhotoManager::Instance();
    Request(EnabledScope(), photos.OnGetPhotos, photos.GetPhotos(PlayerManager::MyUserId()), [this] { ShowPhotos(); });
  }

  void OnDisabled() override {
    // The items are released while DisplayItems still lists them; after CleanPool they could not
    // be reached this way.
    for (const auto& item : _systemIcons.DisplayItems()) item->UnInit();
    _systemIcons.CleanPool();
    ClearCustom();
  }

  void ClearCustom() {
    for (const auto& item : _customIcons.DisplayItems()) item->UnInit();
    _customIcons.CleanPool();
  }

  void ShowPhotos() {
    // This method runs again for each answer, so the rows of the previous run are released first.
    ClearCustom();
    const PhotoManager& manager = PhotoManager::Instance();
    std::vector<Shared<Photo>> reviewed;
    // The manager holds the photos of one player at a time, which may be someone whose album was
    // viewed before. In that case only the entry for adding a photo shows until the own photos
    // arrive.
    if (manager.UserId == PlayerManager::MyUserId() && manager.Photos) {
      for (const auto& photo : manager.Photos->Values())
        if (photo && photo->ImageState() == ImageState::Reviewed) reviewed.push_back(photo);
    }
    // A higher id counts as newer: the ids 3, 9, 5 come out as 9, 5, 3.
    std::ranges::stable_sort(reviewed, [](const auto& a, const auto& b) { return a->Id() > b->Id(); });
    reviewed.push_back(nullptr);  // the way to add one, always last
    for (const auto& photo : reviewed) {
      CustomHeadIconItem& item = _customIcons.GetPoolObj();
      item.OnClickCustomHeadIcon.Add(this, &UIHeadIconPnl::OnClickCustomHeadIcon);
      item.Init(photo, _toggleGroup);
    }
  }

  // A built-in icon is used by its name, so it passes 0 as the photo id.
  void OnClickSysHeadIcon(const std::string& name) { _previewPnl->Refresh(name, 0, PreviewType::SysHeadIcon); }

  void OnClickCustomHeadIcon(const std::string& headIcon, int64_t photoId) {
    _previewPnl->Refresh(headIcon, photoId, PreviewType::CustomHeadIcon);
  }

  Ref<UIHeadPreviewPnl> _previewPnl;
  Ref<ToggleGroup> _toggleGroup;
  PooledRows<SystemHeadIconItem> _systemIcons;
  PooledRows<CustomHeadIconItem> _customIcons;
};

// The frames or the disguises: those owned first, the new ones before the others, then those still to earn.
template <class Define, class Record, class Item, class Manager>
class HeadDecorationPnl : public Component {
 protected:
  // The member pointer says which dictionary of Player holds the records, so one implementation
  // serves both frames and disguises. The kind selects the matching branch of the preview.
  HeadDecorationPnl(PreviewType type, StrKeySyncDictionary<Record> Player::*owned) : m_type(type), m_owned(owned) {}

  // The disguises begin with the entry that takes one off.
  virtual void AddLeadingItems(const std::string& /*worn*/) {}
  // Compared with the define names to mark the row in use. It may be empty, which the disguises
  // show by marking their leading entry.
  virtual std::string WornName() const = 0;

  void OnEnabled() override {
    _chosen = nullptr;
    _previewPnl->SetCurrentPreviewType(m_type);
    _items.CleanPool();
    const auto& owned = (*PlayerManager::MyPlayer()).*m_owned;
    std::vector<SortedHeadDecoration> records;
    for (const auto& define : DefineManager::Instance().GetDefines<Define>()) {
      // A define that is not visible is left out even if the player owns it.
      if (!define->IsVisible) continue;
      SortedHeadDecoration& record = records.emplace_back(SortedHeadDecoration{.Define = define});
      // A decoration that the player does not own keeps the default values of the record, and the
      // sort works on those.
      if (const auto mine = owned.Find(define->Name)) {
        // An expired decoration is sorted with the locked ones, though its row still receives the
        // record, so the preview can tell when it ended.
        record.Locked = mine->IsExpired();
        record.ConfirmedUnlock = mine->ConfirmedUnlock();
        record.UnlockTimestamp = mine->UnlockTimestamp();
      }
    }
    // Rows appear in the order in which they are created, so the sort has to come before the first
    // Create.
    SortHeadDecorations(records);
    const std::string worn = WornName();
    AddLeadingItems(worn);
    for (const auto& record : records)
      Create(record.Define, record.Define->Name == worn, record.ConfirmedUnlock, owned.Find(record.Define->Name).Get());
    // No current toggle means that no row marked itself as in use. The first row is then marked
    // silently, so OnItemChosen does not run and the use button stays disabled.
    if (!_toggleGroup->Current() && _items.Count() > 0) {
      const Component& first = _items[0];
      first.GetComponentInChildren<Toggle>(true)->SetIsOnWithoutNotify(true);  // shown chosen, not previewed
    }
  }

  void OnDisabled() override {
    for (const auto& item : _items.DisplayItems()) item->UnInit();
    _items.CleanPool();
    // The row goes back to the pool and may be filled with another decoration, so it must not be
    // held as the choice.
    _chosen = nullptr;
  }

  // The define is null only for the entry that wears nothing, and the record is null for a
  // decoration that is not owned.
  void Create(const Shared<HeadDecorationDefine>& define, bool inUse, bool confirmedUnlock,
              const HeadDecoration* owned) {
    Item& item = _items.GetPoolObj();
    // Added before Init, so that a choice reported during Init would already reach the preview.
    item.OnChosen.Add(this, &HeadDecorationPnl::OnItemChosen);
    item.Init(define, inUse, confirmedUnlock, owned);
  }

  void OnItemChosen(HeadDecorationItem& item, bool isPlayerClick) {
    _chosen = &item;
    const std::string name = item.DefineName();
    _previewPnl->Refresh(name, 0, m_type);
    // Every choice is previewed, but only a player's click on an unlocked item that is not yet
    // confirmed tells the server that it was seen. A row chosen by the program keeps its new mark,
    // and the entry without a define has nothing to confirm.
    if (!isPlayerClick || item.Locked() || item.ConfirmedUnlock() || !item.Define()) return;
    Manager& manager = Manager::Instance();
    Request(EnabledScope(), manager.OnConfirmUnlock, manager.ConfirmUnlock(name),
            [this, name](const Shared<Define>& define) {
              // The choice may have moved on before the answer comes. After a click on A and then
              // on B, the answer for A finds B chosen and must not hide B's mark.
              if (_chosen && define && _chosen->DefineName() == define->Name) _chosen->ShowNewMark(false);
            });
  }

  Ref<UIHeadPreviewPnl> _previewPnl;
  Ref<ToggleGroup> _toggleGroup;
  PooledRows<Item> _items;
  // The row reported last through OnItemChosen; null until then, even when the first row is shown
  // as chosen.
  Ref<HeadDecorationItem> _chosen;
  PreviewType m_type;
  StrKeySyncDictionary<Record> Player::*m_owned;
};

class UIHeadFramePnl : public HeadDecorationPnl<HeadFrameDefine, HeadFrame, HeadFrameItem, HeadFrameManager> {
 public:
  UIHeadFramePnl() : HeadDecorationPnl(PreviewType::HeadFrame, &Player::HeadFrames) {}

 private:
  std::string WornName() const override { return Worn().HeadFrame; }
};

class UIHeadDisguisePnl
    : public HeadDecorationPnl<HeadDisguiseDefine, HeadDisguise, HeadDisguiseItem, HeadDisguiseManager> {
 public:
  UIHeadDisguisePnl() : HeadDecorationPnl(PreviewType::HeadDisguise, &Player::HeadDisguises) {}

 private:
  std::string WornName() const override { return Worn().HeadDisguise; }
  // The entry has no define and no record. It is in use when no disguise is worn, and it is passed
  // as confirmed because there is no unlocking to confirm.
  void AddLeadingItems(const std::string& worn) override { Create(nullptr, worn.empty(), true, nullptr); }
};

// Opens on the tab that its opener names, or on the icons.
class UISetHeadIconView : public UIBaseView {
 public:
  void CustomAction(const std::string& tab) override {
    UIBaseView::CustomAction(tab);
    m_TabPage->ActivePage(tab);
  }

 private:
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    // Goes back to the first page, so that the tab used last time is not kept.
    m_TabPage->ActivePage(0);
  }

  Ref<UITabPage> m_TabPage;
};

COMPONENT(UIHeadPreviewPnl, _headIcon, _name, _description, _howToGet, _expiredDate, _useBtn, _useBtnText, OnClickUse);
COMPONENT(UIHeadIconPnl, _previewPnl, _toggleGroup, _systemIcons, _customIcons);
COMPONENT(UIHeadFramePnl, _previewPnl, _toggleGroup, _items);
COMPONENT(UIHeadDisguisePnl, _previewPnl, _toggleGroup, _items);
COMPONENT(UISetHeadIconView, m_TabPage);

}  // namespace client
