#include "client/screens/share/UICropScreenView.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/account/ShareManager.h"
#include "client/platform/device/ImageSaver.h"
#include "client/platform/device/Sharer.h"
#include "client/screens/share/Crop.h"
#include "client/screens/share/QrCode.h"
#include "client/screens/share/ShareTexts.h"
#include "client/ui/Views.h"
#include "client/ui/hints/UIBubbleHintView.h"
#include "common/util/Files.h"
#include "engine/services/DataFolders.h"
#include "models/account/PlayerStanding.h"
#include "models/progression/Mission.h"
#include "views/Share.h"

namespace client {

namespace {

std::filesystem::path PicturePath() { return DataFolders::Persistent() / UICropScreenView::FileName; }

}  // namespace

void UICropScreenView::ShowCropScreenView(const std::string& shareText, const std::string& missionName) {
  const auto view = UIViewManager::ShowView<UICropScreenView>(views::UICropScreenView);
  if (!view) return;
  view->m_labShareText->SetText(shareText);
  view->SetMission(missionName);
}

// Rows count from the top here, as a reader looks at it; drawn so, the symbol is not turned or mirrored.
Picture UICropScreenView::QrPicture(const std::string& text, int size) {
  const QrCode code(text);
  const int span = code.Size() + 8;  // a quiet zone of four modules each side
  const int module = std::max(size / span, 1);
  const int origin = (size - module * span) / 2 + 4 * module;
  return Picture::FromPixels(size, size, [&](int x, int y) {
    const int column = (x - origin) / module, row = (y - origin) / module;
    const bool inside = x >= origin && y >= origin && column < code.Size() && row < code.Size();
    return inside && code.Module(row, column) ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
  });
}

void UICropScreenView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  m_labShareText->SetText("");
  m_MissionName.clear();
  m_picture = {};
  m_imgPreview->SetPicture({});
}

void UICropScreenView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  m_pnlFrame->SetActive(true);
  m_pnlPreview->SetActive(false);
  m_CropTexteure->ResetArea();
  WhileOpen(ImageSaver::Instance().OnSave, this, &UICropScreenView::OnSave);
  RefreshQRCode(ShareManager::Instance().MakeShareUrl(ShareType::Normal));
}

// The frame is hidden before the picture is taken, so that only what lies beneath is in it.
void UICropScreenView::DoOpenComplete() {
  UIBaseView::DoOpenComplete();
  m_pnlFrame->SetActive(false);
  m_picture = m_CropTexteure->GetCropTexture();
  m_imgPreview->SetPicture(m_picture);
  m_pnlPreview->SetActive(true);

  const auto& me = PlayerManager::MyStanding();
  const auto mission = me ? me->MissionRecords.Find(m_MissionName) : nullptr;
  const auto define = mission ? mission->Define() : nullptr;
  if (define && mission->State() == MissionState::Unlocked && !define->Awards.empty())
    UIBubbleHintView::ShowBubbleAward(m_btnShare, define->Awards[0]);
}

void UICropScreenView::RefreshQRCode(const std::string& text) { _imgQRCode->SetPicture(QrPicture(text)); }

// The card is what the player sees, so that whoever gets the picture can scan the code. A picture that cannot be
// written is not handed on: the file would still hold the last one.
bool UICropScreenView::WritePicture() {
  const Picture card = Picture::CaptureScreen({m_cardLeftBottom->Position(), m_cardRightTop->Position()});
  if (!card) return false;
  const Bytes jpeg = card.EncodeJpeg(JpegQuality);
  try {
    WriteFileAtomically(PicturePath(), AsText(jpeg));
    return true;
  } catch (const std::exception& failure) {  // the device's trouble, such as a full disk
    Logger::LogWarning("The picture to share was not written: {0}", failure.what());
    HintUtility::ShowHint(Language::SaveFailed());
    return false;
  }
}

void UICropScreenView::OnClickSave() {
  if (WritePicture()) ImageSaver::Instance().Save(PicturePath().string(), ImageMimeTypes::Jpeg);
}

void UICropScreenView::OnClickShare() {
  if (WritePicture()) Sharer::Instance().Share(PicturePath().string(), m_labShareText->Text(), m_MissionName);
}

void UICropScreenView::OnSave(bool success) {
  if (success) HintUtility::ShowHint(Language::SaveSuccess());
}

COMPONENT(UICropScreenView, m_CropTexteure, m_imgPreview, m_pnlFrame, m_pnlPreview, m_labShareText, _imgQRCode,
          m_btnShare, m_cardLeftBottom, m_cardRightTop, OnClickSave, OnClickShare);

}  // namespace client
