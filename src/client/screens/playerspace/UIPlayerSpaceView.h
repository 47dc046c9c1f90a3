#pragma once

#include "client/screens/guide/GuideSteps.h"
#include "client/ui/views/UIBaseView.h"
#include "models/account/PlayerInfo.h"

namespace client {

class Avatar;
class DivisionStar;
class DivsionIcon;
class DivsionLabel;
class HeadIcon;
class LikeButton;
class NicknameLabel;
class ScoreIcon;
class ScoreLevelLabel;
class UIHonourPage;
class UIOfflineMessagePage;
class UIPhotoPage;
class PlayerSexIcon;

// The home page of a space: the profile and its statistics. The own can be edited here.
class UIPlayerInfoHome : public Component {
 public:
  void Refresh(const PlayerInfo& info);
  void Clear();

 private:
  void OnEnabled() override;
  bool IsOwn() const;
  void OnClickID();
  void OnClickHeadIcon();
  void OnClickModify();
  void OnEndEditMemo(const std::string& text);

  Ref<HeadIcon> m_HeadIcon;
  Ref<NicknameLabel> m_labNickName;
  Ref<Label> m_labID;
  Ref<DivsionLabel> m_labDivsion;
  Ref<DivsionIcon> m_DivsionIcon;
  Ref<DivisionStar> m_DivisionStar;
  Ref<ScoreLevelLabel> m_labScoreLevel;
  Ref<Label> m_labScoreExp;
  Ref<PlayerSexIcon> m_togMale;
  Ref<Avatar> m_Avatar;
  Ref<Label> m_labAge;
  Ref<Label> m_labLocation;
  Ref<TextField> m_edtMem;
  Ref<Label> m_labFunCount;
  Ref<Label> m_labFunWinRate;
  Ref<Label> m_labRankCount;
  Ref<Label> m_labRankWinRate;
  Ref<DivsionLabel> m_labMaxDivsion;
  Ref<DivisionStar> m_DivisionStarMax;
  Ref<DivsionIcon> m_DivsionIconMax;
  Ref<ScoreLevelLabel> m_labMaxScoreLevel;
  Ref<ScoreIcon> m_MaxScoreIcon;
  Ref<Label> m_labPVELastLevel;
  Ref<Label> m_labPVETotalStar;
  Ref<Label> m_labFamilyName;
  Ref<LikeButton> m_btnLike;
  Ref<Node> m_btnModify;
  Ref<Node> m_content;  // hidden until a profile has come

  int32_t m_UserId = 0;
};

// A player's space: the home page, the album, the honours and the message board, on tabs. Another player's is
// read-only, but for its board, where anyone may write.
class UIPlayerSpaceView : public UIBaseView {
 public:
  static constexpr const char* togHome = "togHome";
  static constexpr const char* togPhoto = "togPhoto";
  static constexpr const char* togHonour = "togHonour";
  static constexpr const char* togOfflineMessage = "togOfflineMessage";

  void QueryInfo(int32_t userId);
  void ShowToggle(const std::string& tab);
  void CustomAction(const std::string& action) override;
  int32_t UserId() const { return m_UserId; }

 private:
  void DoResetOpening() override;
  void DoOpenStart() override;
  void DoCloseStart() override;
  void DoParseOpenParams(const std::string& params) override;
  // The tutorial's steps on the space report again whenever it comes to the top.
  void OnChangedToTop() override { ReportGuideSteps(GetNode()); }

  bool IsOwn() const;
  void AskAgain();
  void OnModifySignature(int32_t errorCode);
  void OnClickPhoto();
  void OnClickHonour();
  void OnClickOfflinePage();
  void ShowBoard();

  Ref<Node> m_pnlTypes;
  Ref<UIPlayerInfoHome> m_InfoHome;
  Ref<UIPhotoPage> m_PhotoPage;
  Ref<UIHonourPage> m_HonourPage;
  Ref<UIOfflineMessagePage> m_OfflineMessagePage;
  int32_t m_UserId = 0;
};

}  // namespace client
