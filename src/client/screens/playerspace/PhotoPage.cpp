/*
 * Shows a player's photo album: a row of thumbnails and the chosen photo large, with liking,
 * complaining and deleting. QueryItems asks for the photos, RefreshItemList rebuilds the
 * thumbnails and chooses the first, and OnClickItem fetches the large picture, which arrives in
 * ShowPicture or PictureFailed. On one's own album an extra slot picks a picture, uploads it and
 * then adds it as a photo. The image and picker events are shared by all listeners, so each
 * handler first checks that the answer is its own.
 */
#include "client/screens/playerspace/PhotoPage.h"

#include <algorithm>

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/ImageController.h"
#include "appcore/managers/social/PhotoManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/platform/device/PicturePicker.h"
#include "client/screens/playerspace/PlayerSpaceTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "engine/services/Picture.h"
#include "models/account/PlayerStanding.h"
#include "models/cosmetics/HeadIconDefine.h"
#include "models/general/Misc.h"
#include "models/progression/DivisionManager.h"

namespace client {

namespace {

// This is 4 * 1,048,576 = 4,194,304 bytes, and Picked refuses a picture of exactly this size too.
constexpr size_t LargestPicture = 4 << 20;  // bytes; the server keeps nothing larger
constexpr int ThumbnailSide = 200;
constexpr int64_t RetryAfter = 5000;

std::vector<Shared<Photo>> NewestFirst() {
  const auto& album = PhotoManager::Instance().Photos;
  std::vector<Shared<Photo>> photos = album ? album->Values() : std::vector<Shared<Photo>>{};
  // Null entries go first, because the sort below reads the id of each photo. Ids 3, 9 and 5 come
  // out as 9, 5, 3.
  std::erase(photos, nullptr);
  std::ranges::stable_sort(photos, [](const auto& a, const auto& b) { return a->Id() > b->Id(); });
  return photos;
}

}  // namespace

COMPONENT(UIPhotoItem, m_RawImage, m_Wait, m_tog, m_btnAdd, m_imgChecking, m_imgBlcok, OnItemValueChange, OnClickAdd);
COMPONENT(UIPhotoPage, m_ItemRoot, m_group, m_pnlOther, m_pnlSelf, m_labLike1, m_labLike2, m_imgRawImage, m_Wait,
          m_imgDemo, m_imgBlock, OnClickLike, OnClickComplain, OnClickDelete);

void UIPhotoItem::Refresh(int32_t userId, const Shared<Photo>& photo) {
  // The row may have shown another photo, so its old subscriptions and file name go before the new
  // ones are set.
  Clear();
  m_UserId = userId;
  m_Photo = photo;
  m_RawImage->SetActive(false);
  m_btnAdd->SetActive(!photo);
  m_tog->SetInteractable(static_cast<bool>(photo));
  m_tog->SetIsOnWithoutNotify(false);
  // The adding slot counts as reviewed, so that it shows neither mark.
  const ImageState state = photo ? photo->ImageState() : ImageState::Reviewed;
  // A photo whose review failed shows the same mark as one not yet reviewed.
  m_imgChecking->SetActive(state == ImageState::Unreview || state == ImageState::ReviewFail);
  m_imgBlcok->SetActive(state == ImageState::Complained);

  ImageController& images = ImageController::Instance();
  if (!photo) {
    m_Wait->SetActive(false);
    PicturePicker& picker = PicturePicker::Instance();
    m_following.Add(picker.OnReadIPictureBytesEvent, this, &UIPhotoItem::Picked);
    m_following.Add(picker.OnCancelEvent, this, &UIPhotoItem::StopWaiting);
    m_following.Add(images.OnUploadImageSuccess, this, &UIPhotoItem::Uploaded);
    m_following.Add(images.OnUploadImageFail, this, [this](const std::string&, int32_t errorCode) {
      StopWaiting();
      HintUtility::ShowHintAtErrorCode(errorCode);
    });
    return;
  }
  m_Wait->SetActive(true);
  m_FileName = ImageController::GetSmallImageName(photo->ImageName());
  m_following.Add(images.OnGetImageSuccess, this, [this](const std::string& name, const Bytes& bytes) {
    // Compared with the member and not a captured name, so that once the row is refreshed for
    // another photo a late answer for the old one no longer matches.
    if (name != m_FileName) return;
    StopWaiting();
    const Picture picture = Picture::Decode(bytes);
    // Bytes that do not decode leave the thumbnail hidden.
    m_RawImage->SetActive(static_cast<bool>(picture));
    if (picture) m_RawImage->SetPicture(picture);
  });
  m_following.Add(images.OnGetImageFail, this, [this](const std::string& name) {
    if (name != m_FileName) return;
    StopWaiting();
    HintUtility::ShowHint(Language::DownladFileFail(name));
  });
  images.GetImage(m_FileName);
}

void UIPhotoItem::Clear() {
  m_following.Clear();
  m_FileName.clear();
  m_Photo = nullptr;
}

void UIPhotoItem::OnItemValueChange(bool on) {
  // Going off is ignored, and so is the adding slot, which has no photo to show.
  if (on && m_Photo) OnClick(*this);
}

void UIPhotoItem::OnClickAdd() {
  // The waiting mark doubles as the busy flag: while it is on, a second press is ignored, and
  // Picked and Uploaded take an answer as meant for this slot.
  if (m_Wait->ActiveSelf()) return;
  const PlayerStanding& me = *PlayerManager::MyStanding();
  const Misc& misc = *Misc::Get();
  // The same experience value sets the limit and finds the division that the hint names.
  if (me.MaxDivisionExp() < misc.DivisionExpOfAddPhoto)
    return HintUtility::ShowHint(
        Language::CantUsePhoto(DivisionManager::Instance().GetItem(misc.DivisionExpOfAddPhoto)->Name));
  if (me.Photos.Count() >= misc.MaxPhotoCount) return HintUtility::ShowHint(Language::TooMuchPhoto());
  // Must be on before the picker opens, since Picked drops a result that comes while it is off.
  m_Wait->SetActive(true);
  PicturePicker::Instance().PickPicture();
}

void UIPhotoItem::Picked(bool ok, const Bytes& bytes) {
  if (!m_Wait->ActiveSelf()) return;  // another slot asked
  if (!ok) {
    StopWaiting();
    return HintUtility::ShowHint(Language::LoadImageFail());
  }
  if (bytes.size() >= LargestPicture) {
    StopWaiting();
    return HintUtility::ShowHint(Language::FileTooBig());
  }
  // Decoded both to refuse what is not a picture and to make the thumbnail. The original bytes are
  // uploaded unchanged beside the thumbnail, and the waiting mark stays on until the upload is
  // answered.
  const Picture picture = Picture::Decode(bytes);
  if (!picture) {
    StopWaiting();
    return HintUtility::ShowHint(Language::LoadImageFail());
  }
  ImageController::Instance().UploadImage(bytes, picture.Scaled(ThumbnailSide, ThumbnailSide).EncodeJpeg(), true);
}

void UIPhotoItem::Uploaded(const std::string& name, ImageState state) {
  if (!m_Wait->ActiveSelf()) return;
  PhotoManager& photos = PhotoManager::Instance();
  // The upload only stores the image; this second request puts its name in the album. Either
  // outcome frees the slot for another try.
  Request(
      EnabledScope(), photos.OnAddPhoto, photos.AddPhoto(name, state), [this] { StopWaiting(); },
      [this](int32_t) { StopWaiting(); });
}

// The id is 0 until the first query, and such a page counts as nobody's own.
bool UIPhotoPage::IsOwn() const { return m_UserId != 0 && m_UserId == PlayerManager::MyUserId(); }

void UIPhotoPage::OnEnabled() {
  ImageController& images = ImageController::Instance();
  WhileEnabled(images.OnGetImageSuccess, this, &UIPhotoPage::ShowPicture);
  WhileEnabled(images.OnGetImageFail, this, &UIPhotoPage::PictureFailed);
  PhotoManager& photos = PhotoManager::Instance();
  // Failed requests change nothing in the album, so only a success rebuilds the list.
  const auto rebuild = [this](int32_t errorCode, int64_t) {
    if (errorCode == EC::Success) RefreshItemList();
  };
  WhileEnabled(photos.OnAddPhoto, this, rebuild);
  WhileEnabled(photos.OnRemovePhoto, this, rebuild);
}

void UIPhotoPage::OnDisabled() {
  m_retry.Stop();
  // These subscriptions depend on the player queried, so they are kept apart from those of
  // OnEnabled and made again by QueryItems.
  m_ownAlbum.Clear();
  RemoveItems();
}

void UIPhotoPage::QueryItems(int32_t userId) {
  m_UserId = userId;
  RemoveItems();
  ShowNothing();
  // Dropped for any player, so that changes to one's own album no longer rebuild the page once it
  // shows somebody else's.
  m_ownAlbum.Clear();
  if (IsOwn()) {
    auto& album = PlayerManager::MyStanding()->Photos;
    const auto rebuild = [this] { RefreshItemList(); };
    m_ownAlbum.Add(album.OnAdd, this, rebuild);
    m_ownAlbum.Add(album.OnRemove, this, rebuild);
    m_ownAlbum.Add(album.OnItemChanged, this, rebuild);
  }
  PhotoManager& photos = PhotoManager::Instance();
  Request(EnabledScope(), photos.OnGetPhotos, photos.GetPhotos(userId), [this, userId] {
    // A reply that comes after the page has moved on to another player is ignored.
    if (userId == m_UserId) RefreshItemList();
  });
}

void UIPhotoPage::RemoveItems() {
  for (const auto& item : m_ItemRoot.DisplayItems()) {
    // Turned off silently, so that emptying the list chooses nothing; Clear then ends the row's
    // subscriptions, and a pooled row no longer reacts to images or uploads.
    item->GetToggle().SetIsOnWithoutNotify(false);
    item->Clear();
  }
  m_ItemRoot.CleanPool();
  m_chosen = nullptr;
}

void UIPhotoPage::ShowNothing() {
  m_chosen = nullptr;
  m_retry.Stop();
  m_imgBlock->SetActive(false);
  m_pnlOther->SetActive(false);
  m_pnlSelf->SetActive(false);
  m_imgRawImage->SetActive(false);
  m_Wait->SetActive(false);
  m_imgDemo->SetActive(true);
}

void UIPhotoPage::RefreshItemList() {
  RemoveItems();
  m_imgBlock->SetActive(false);
  const bool own = IsOwn();
  // The adding slot comes first in the row. It joins no toggle group and is never taken as the
  // first photo.
  if (own) m_ItemRoot.GetPoolObj().Refresh(m_UserId, nullptr);
  Ref<UIPhotoItem> first;
  for (const auto& photo : NewestFirst()) {
    // Visitors see reviewed photos only; the owner also sees those being checked or complained
    // about.
    if (!own && photo->ImageState() != ImageState::Reviewed) continue;
    UIPhotoItem& item = m_ItemRoot.GetPoolObj();
    item.GetToggle().SetGroup(m_group);
    item.Refresh(m_UserId, photo);
    item.OnClick.Add(this, &UIPhotoPage::OnClickItem);
    if (!first) first = &item;
  }
  if (!first) return ShowNothing();
  // Lit silently and then handled by a direct call, so that the photo is opened exactly once.
  first->GetToggle().SetIsOnWithoutNotify(true);
  OnClickItem(*first);
}

void UIPhotoPage::OnClickItem(UIPhotoItem& item) {
  // A retry still pending for the last photo would otherwise fetch this one a second time.
  m_retry.Stop();
  m_chosen = item.GetPhoto();
  if (!m_chosen) return;
  ShowLikes();
  // Only the owner gets here, as visitors' lists leave such photos out. The picture is not
  // fetched, but the owner's panel is shown so that the photo can still be deleted.
  if (m_chosen->ImageState() == ImageState::Complained) {
    m_imgBlock->SetActive(true);
    m_imgRawImage->SetActive(false);
    m_imgDemo->SetActive(false);
    m_Wait->SetActive(false);
    m_pnlOther->SetActive(false);
    m_pnlSelf->SetActive(true);
    return;
  }
  m_imgBlock->SetActive(false);
  GetPhoto();
}

void UIPhotoPage::GetPhoto() {
  if (!m_chosen) return;
  m_imgRawImage->SetActive(false);  // the last photo's picture is not this one's
  m_Wait->SetActive(true);
  ImageController::Instance().GetImage(m_chosen->ImageName());
}

void UIPhotoPage::ShowPicture(const std::string& name, const Bytes& bytes) {
  // Skips pictures of other photos, including a large one that arrives after the choice has
  // changed.
  if (!m_chosen || name != m_chosen->ImageName()) return;
  m_Wait->SetActive(false);
  // The panel with the actions appears only now that the answer is in, even if the bytes turn out
  // not to decode.
  m_pnlOther->SetActive(!IsOwn());
  m_pnlSelf->SetActive(IsOwn());
  const Picture picture = Picture::Decode(bytes);
  m_imgRawImage->SetActive(static_cast<bool>(picture));
  m_imgDemo->SetActive(!picture);
  if (picture)
    m_imgRawImage->SetPicture(picture);
  else
    HintUtility::ShowHint(Language::LoadImageFail());
  ShowLikes();
}

void UIPhotoPage::PictureFailed(const std::string& name) {
  if (!m_chosen || name != m_chosen->ImageName()) return;
  HintUtility::ShowHint(Language::DownladFileFail(name));
  // GetPhoto may fail again and come back here, so the retries go on until the picture arrives,
  // another photo is chosen or the page is disabled.
  m_retry.After(RetryAfter, this, &UIPhotoPage::GetPhoto);
}

void UIPhotoPage::ShowLikes() {
  const int32_t likes = m_chosen ? m_chosen->LikeCount() : 0;
  m_labLike1->SetNumber(likes);
  m_labLike2->SetNumber(likes);
}

void UIPhotoPage::OnClickLike() {
  if (!m_chosen) return;
  if (IsOwn()) return HintUtility::ShowHint(Language::LikeSelf());
  PhotoManager& photos = PhotoManager::Instance();
  Request(EnabledScope(), photos.OnLikePhoto, photos.LikePhoto(m_UserId, m_chosen->Id()), [this] { ShowLikes(); });
}

void UIPhotoPage::OnClickComplain() {
  if (!m_chosen) return;
  PlayerController& players = PlayerController::Instance();
  Request(EnabledScope(), players.OnComplain, players.Complain(m_UserId, ComplainReason::Image, m_chosen->ImageName()),
          [] { HintUtility::ShowHint(Language::ComplainSucess()); });
}

void UIPhotoPage::OnClickDelete() {
  // The photo is the one shown when delete is pressed, whatever the album shows by the time the player confirms.
  const Shared<Photo> photo = m_chosen;
  if (!photo) return;
  // The head icon is stored as a text made from the image name, so a photo being worn is
  // recognised by building the same text. It has to be taken off before it can be deleted.
  if (PlayerManager::MyStanding()->HeadIcon() == HeadIconHelper::MakePhotoHeadIcon(photo->ImageName()))
    return HintUtility::ShowHint(Language::PhotoUsedByHeadIcon());
  ConfirmDialogView::Ask(Language::ConfirmDelete(), this, [this, id = photo->Id()] {
    PhotoManager& photos = PhotoManager::Instance();
    // Nothing to do on success here, because the OnRemovePhoto subscription made in OnEnabled
    // rebuilds the list.
    Request(EnabledScope(), photos.OnRemovePhoto, photos.RemovePhoto(id), [] {});
  });
}

}  // namespace client
