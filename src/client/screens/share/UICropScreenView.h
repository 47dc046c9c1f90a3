#pragma once

#include "client/ui/views/UIBaseView.h"
#include "engine/services/Picture.h"

namespace client {

class CropTextureHandler;

// Takes a picture of the screen beneath it once it has opened, and offers to save or share it on a card with a QR code
// of the player's share link and the share text. A share counts for the view's mission.
class UICropScreenView : public UIBaseView {
 public:
  static constexpr int QrCodeSize = 270;
  static constexpr int JpegQuality = 50;
  static constexpr const char* FileName = "screenshot.jpg";

  static void ShowCropScreenView(const std::string& shareText, const std::string& missionName);
  void SetMission(const std::string& missionName) { m_MissionName = missionName; }

  // The symbol of the text, upright with its quiet zone, and scaled to fill the square.
  static Picture QrPicture(const std::string& text, int size = QrCodeSize);

 private:
  void DoResetOpening() override;
  void DoOpenStart() override;
  void DoOpenComplete() override;
  void RefreshQRCode(const std::string& text);
  void OnClickSave();
  void OnClickShare();
  bool WritePicture();
  void OnSave(bool success);

  Ref<CropTextureHandler> m_CropTexteure;
  Ref<Image> m_imgPreview;
  Ref<Node> m_pnlFrame;
  Ref<Node> m_pnlPreview;
  Ref<Label> m_labShareText;
  Ref<Image> _imgQRCode;
  Ref<Node> m_btnShare;
  Ref<Node> m_cardLeftBottom;  // the corners of the card that is saved: the picture with the code and the text
  Ref<Node> m_cardRightTop;
  std::string m_MissionName;
  Picture m_picture;
};

}  // namespace client
