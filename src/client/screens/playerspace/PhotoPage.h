#pragma once

#include "client/ui/binding/PooledRows.h"
#include "common/timers/Timer.h"
#include "engine/Ui.h"
#include "models/social/Photo.h"

namespace client {

// One thumbnail of the album, or, without a photo, the slot that adds one.
class UIPhotoItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/PlayerSpace/PFBPhotoItem";

  // Raised when the thumbnail of a photo is chosen.
  Event<UIPhotoItem&> OnClick;

  void Refresh(int32_t userId, const Shared<Photo>& photo);
  void Clear();
  const Shared<Photo>& GetPhoto() const { return m_Photo; }
  Toggle& GetToggle() const { return *m_tog; }

 private:
  void OnItemValueChange(bool on);
  void OnClickAdd();
  void Picked(bool ok, const Bytes& bytes);
  void Uploaded(const std::string& name, ImageState state);
  void StopWaiting() { m_Wait->SetActive(false); }

  Ref<Image> m_RawImage;
  Ref<Node> m_Wait;
  Ref<Toggle> m_tog;
  Ref<Node> m_btnAdd;
  Ref<Node> m_imgChecking;
  Ref<Node> m_imgBlcok;
  int32_t m_UserId = 0;
  Shared<Photo> m_Photo;
  std::string m_FileName;
  Subscriptions m_following;
};

// The album of the space: the thumbnails, the chosen photo large, and what can be done with it.
class UIPhotoPage : public Component {
 public:
  void QueryItems(int32_t userId);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool IsOwn() const;
  void RefreshItemList();
  void RemoveItems();
  void OnClickItem(UIPhotoItem& item);
  void GetPhoto();
  void ShowNothing();
  void ShowPicture(const std::string& name, const Bytes& bytes);
  void PictureFailed(const std::string& name);
  void ShowLikes();

  void OnClickLike();
  void OnClickComplain();
  void OnClickDelete();

  PooledRows<UIPhotoItem> m_ItemRoot;
  Ref<ToggleGroup> m_group;
  Ref<Node> m_pnlOther;
  Ref<Node> m_pnlSelf;
  Ref<Label> m_labLike1;
  Ref<Label> m_labLike2;
  Ref<Image> m_imgRawImage;
  Ref<Node> m_Wait;
  Ref<Node> m_imgDemo;
  Ref<Node> m_imgBlock;

  int32_t m_UserId = 0;
  Shared<Photo> m_chosen;  // forgotten at every rebuild, so that an action takes the photo shown
  Timer m_retry;
  Subscriptions m_ownAlbum;
};

}  // namespace client
