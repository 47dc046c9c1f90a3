#include "client/screens/shop/GoodPreview.h"
#include "client/ui/Views.h"
#include "common/config/DefineManager.h"
#include "models/cosmetics/Disguise.h"

namespace client {

// A set of cell faces for sale: the panel lays a few of its tiles out, from the atlas that the board would draw.
class UICellFacePreview : public UIGoodPreview2D {
 public:
  using UIGoodPreview2D::Refresh;
  void Refresh(const Shared<GoodsDefine>& define) override {
    UIGoodPreview2D::Refresh(define);
    const auto face = define ? DefineManager::Instance().GetDefine<DisguiseDefine>(define->ItemName) : nullptr;
    GetNode().Set("cells", face ? face->CellSpriteAtlas : std::string());
  }
  std::string GetResName() const override { return "Views/Shop/PFBCellFacePreview"; }
};

COMPONENT(UICellFacePreview);

}  // namespace client
