/*
 * Lists the head frames that have a like threshold, one pooled row each, and marks those that the
 * signed-in player's likes have reached. The view gathers the defines and each row compares its
 * own threshold with the current count. While the view is open, a change of that count rebuilds
 * the list.
 */
#include "appcore/account/PlayerManager.h"
#include "client/screens/playerspace/PlayerSpaceTexts.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "common/config/DefineManager.h"
#include "common/records/MemberName.h"
#include "models/cosmetics/HeadDecoration.h"
#include "models/player/Player.h"

namespace client {

// A frame that likes earn: how many, and whether the player has had as many.
class UILikeAwardItem : public Component {
 public:
  static constexpr const char* RES_PATH = "Views/PlayerSpace/PFBLikeAwardItem";

  void Refresh(const Shared<HeadFrameDefine>& define) {
    m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::PlayerHeadIcon, define->Icon));
    m_labName->SetText(define->DisplayName);
    m_labLikeCount->SetNumber(define->LikeCount);
    // The threshold itself is enough: for a define that asks 100, a count of 100 reaches it and 99
    // does not. Only likes are compared, not the frames the player owns.
    const bool reached = PlayerManager::MyPlayer()->LikeCount() >= define->LikeCount;
    m_labState->SetText(reached ? Language::Got() : Language::LikeNotEnough());
    GetNode().Set("reached", reached);
  }

 private:
  Ref<Image> m_imgIcon;
  Ref<Label> m_labName;
  Ref<Label> m_labLikeCount;
  Ref<Label> m_labState;
};

// The frames that the likes a player gets earn, in the tables' order.
class UILikeHeadFrameView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    RefreshUI();
    WhileOpen(PlayerManager::MyPlayer()->PropertyChanged, this, [this](std::string_view name) {
      if (name == MemberName<Player>(&Player::LikeCount)) RefreshUI();
    });
  }

  void RefreshUI() {
    std::vector<Shared<HeadFrameDefine>> earned;
    // A define with a threshold of 0 would read as reached by everyone, so it is left out.
    for (const auto& define : DefineManager::Instance().GetDefines<HeadFrameDefine>())
      if (define->LikeCount > 0) earned.push_back(define);
    m_ItemRoot.Rebuild(earned, &UILikeAwardItem::Refresh);
    m_labLikes->SetNumber(PlayerManager::MyPlayer()->LikeCount());
  }

  PooledRows<UILikeAwardItem> m_ItemRoot;
  Ref<Label> m_labLikes;
};

COMPONENT(UILikeAwardItem, m_imgIcon, m_labName, m_labLikeCount, m_labState);
COMPONENT(UILikeHeadFrameView, m_ItemRoot, m_labLikes);

}  // namespace client
