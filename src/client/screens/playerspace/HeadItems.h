#pragma once

#include <limits>

#include "common/records/SyncDictionary.h"
#include "engine/Ui.h"
#include "models/cosmetics/HeadDecoration.h"
#include "models/social/Photo.h"

namespace client {

// A built-in head icon of the chooser.
class SystemHeadIconItem : public Component {
 public:
  static constexpr const char* RES_PATH = "Views/PlayerSpace/SystemHeadIconItem";

  Event<const std::string&> OnClickSystemHeadIcon;

  // The entry of the icon worn turns on, and so is previewed.
  void Init(const std::string& defineName, const SpriteRef& sprite);
  void UnInit();
  const std::string& DefineName() const { return _defineName; }

 private:
  void OnClick(bool on);

  Ref<Image> headIcon;
  Ref<Toggle> _btnToggle;
  std::string _defineName;
};

// One of the player's reviewed photos as a head icon, or, without a photo, the way to the album.
class CustomHeadIconItem : public Component {
 public:
  static constexpr const char* RES_PATH = "Views/PlayerSpace/CustomHeadIconItem";

  // With the head icon's text and the photo's id.
  Event<const std::string&, int64_t> OnClickCustomHeadIcon;

  void Init(const Shared<Photo>& photo, const Ref<ToggleGroup>& group);
  void UnInit();
  const Shared<Photo>& GetPhoto() const { return _photo; }

 private:
  void OnClick(bool on);

  Ref<Image> m_RawImage;
  Ref<Node> m_Wait;
  Ref<Node> _add;
  Ref<Toggle> _btnToggle;
  Shared<Photo> _photo;
  Subscriptions m_awaiting;
};

// A frame or a head disguise of the chooser: locked unless owned and unexpired, with a dot while new.
class HeadDecorationItem : public Component {
 public:
  // With whether the player chose it, rather than the list because it is worn.
  Event<HeadDecorationItem&, bool> OnChosen;

  // `owned` is the player's record of it, if any. A disguise entry without a define takes the disguise off.
  void Init(const Shared<HeadDecorationDefine>& define, bool inUse, bool confirmedUnlock, const HeadDecoration* owned);
  void UnInit();
  void ShowNewMark(bool show);

  const Shared<HeadDecorationDefine>& Define() const { return m_define; }
  std::string DefineName() const { return m_define ? m_define->Name : std::string(); }
  bool Locked() const { return m_locked; }
  bool ConfirmedUnlock() const { return m_confirmedUnlock; }
  bool ShowsNewMark() const;

 private:
  void OnClick(bool on);

  Ref<Image> headIcon;
  Ref<Node> lockMark;
  Ref<Node> redDotMark;
  Ref<Toggle> _btnToggle;
  Shared<HeadDecorationDefine> m_define;
  bool m_locked = false;
  bool m_confirmedUnlock = false;
};

class HeadFrameItem : public HeadDecorationItem {
 public:
  static constexpr const char* RES_PATH = "Views/PlayerSpace/HeadFrameItem";
};

class HeadDisguiseItem : public HeadDecorationItem {
 public:
  static constexpr const char* RES_PATH = "Views/PlayerSpace/HeadDisguiseItem";
};

// Which frames or disguises the chooser lists first.
struct SortedHeadDecoration {
  Shared<HeadDecorationDefine> Define;
  bool Locked = true;
  bool ConfirmedUnlock = false;
  int64_t UnlockTimestamp = std::numeric_limits<int64_t>::max();
};
// Owned ones first: the new, then the longest owned. Then the locked, by their order. Ties keep the tables' order.
void SortHeadDecorations(std::vector<SortedHeadDecoration>& records);

// Whether the player has an unexpired frame or disguise that they have not yet seen.
bool ExistNew(const StrKeySyncDictionary<HeadFrame>& owned);
bool ExistNew(const StrKeySyncDictionary<HeadDisguise>& owned);

}  // namespace client
