#include <gmock/gmock.h>

#include "client/ui/Views.h"
#include "journeys/support/Journey.h"
#include "models/account/PlayerStanding.h"
#include "models/cosmetics/Disguise.h"
#include "views/Avatar.h"
#include "views/Lobby.h"
#include "views/Shop.h"

namespace client {
namespace {

// A newcomer who plays as Fenna, with the means for a few looks.
struct LooksJourney : support::Journey {
  LooksJourney()
      : Journey({{"Server/Newcomer.json", R"({"Coin": 3000, "Diamond": 500})"},
                 {"Misc.json", R"({"DefaultRoles": {"Female": "Role_Fox", "Male": "Role_Fox"}})"}}) {}

  // Buys what the page's item sells from the panel beside the list.
  void BuyFromPreview(const std::string& goods, std::string_view name) {
    Click("UIShopView/" + goods);
    AwaitText(name, "UIShopView/m_PreivewParent");
    Click("UIShopView/m_PreivewParent/buy");
    Answer();
  }
  bool Owns(const std::string& look) { return static_cast<bool>(Me().Disguises.Find(look)); }
};

// Every tab of the shop; a fashion and a role bought are greeted, the fashion is worn on its role, the new role put in
// use, and a set of tiles bought and put in use.
TEST_F(LooksJourney, LooksAreBoughtInTheShopAndWornFromTheAvatarView) {
  Play();
  Open("UILobbyView/togRecommend", views::UIShopView);
  const std::vector<std::pair<std::string, std::string>> tabs{
      {"togTool", "Cross Rocket"}, {"togFashion", "Snowy Fenna"}, {"togLineCellFace", "Sweet shop"},
      {"togPVE", "Adventure"},     {"togDiamond", "60 Diamonds"}, {"togRecommend", "3 Hammers"}};
  for (const auto& [tab, shown] : tabs) {
    Click("UIShopView/" + tab);
    AwaitText(shown, views::UIShopView);
  }

  Click("UIShopView/togFashion");
  BuyFromPreview("Goods_Fashion_FoxSnow", "Snowy Fenna");
  AwaitView(views::UIGotAvatarView);
  AwaitText("Snowy Fenna", views::UIGotAvatarView);
  Await([&] { return Owns("Fashion_FoxSnow"); }, "the fashion bought");
  Shut(views::UIGotAvatarView);
  BuyFromPreview("Goods_Role_Wolf", "Grey");
  AwaitView(views::UIGotAvatarView);
  Await([&] { return Owns("Role_Wolf") && Owns("Fashion_Wolf"); }, "the role bought, with its own fashion");
  Shut(views::UIGotAvatarView);
  Click("UIShopView/togLineCellFace");
  BuyFromPreview("Goods_Face_Sweets", "Sweet shop");
  AwaitView(views::UIShopResultView);
  Await([&] { return Owns("Face_Sweets"); }, "the tiles bought");
  Shut(views::UIShopResultView);
  Shut(views::UIShopView);

  Open("UILobbyView/avatar", views::UIAvatarView);
  Click("m_RoleList/Role_Fox");
  Click("m_FashionPage/Fashion_FoxSnow");
  AwaitToast("New outfit on!");
  Await([&] { return Me().Fashion() == "Fashion_FoxSnow"; }, "Fenna in her snowy coat");
  Click("m_FashionPage/backToRoles");
  Click("m_RoleList/Role_Wolf");
  Click("m_AvatarItem/m_btnUse");
  AwaitToast("Role changed!");
  Await([&] { return Me().Fashion() == "Fashion_Wolf"; }, "Grey in use");
  Click("m_FashionPage/backToRoles");
  Click("UIAvatarView/togCellFace");
  Click("m_CellFacePage/Face_Sweets");
  Click("m_CellFacePage/m_btnUse");
  Await([&] { return Me().LineCellFace() == "Face_Sweets"; }, "the sweet tiles in use");
  Photograph("UIAvatarView-journey");
  Shut(views::UIAvatarView);
}

// An outfit of a role that Fenna's player lacks leads to the role: once the role is bought, the outfit is, and its role
// wears it.
TEST_F(LooksJourney, AnOutfitLeadsToItsRoleAndIsWornOnceBoth) {
  Play();
  Open("UILobbyView/togRecommend", views::UIShopView);
  Click("UIShopView/togFashion");
  AwaitText("Needs Bao", "UIShopView/Goods_Fashion_PandaCrown");
  Click("UIShopView/Goods_Fashion_PandaCrown");
  AwaitText("A panda who never misses.", "UIShopView/m_PreivewParent");
  Click("UIShopView/m_PreivewParent/buy");
  Answer();
  AwaitView(views::UIGotAvatarView);
  Await([&] { return Owns("Role_Panda"); }, "the role bought");
  Shut(views::UIGotAvatarView);
  BuyFromPreview("Goods_Fashion_PandaCrown", "Bao with a golden crown");
  AwaitView(views::UIGotAvatarView);
  Await([&] { return Owns("Fashion_PandaCrown"); }, "the outfit bought");
  Shut(views::UIGotAvatarView);
  Shut(views::UIShopView);

  Open("UILobbyView/avatar", views::UIAvatarView);
  Click("m_RoleList/Role_Panda");
  Click("m_FashionPage/Fashion_PandaCrown");
  AwaitToast("New outfit on!");
  Await([&] { return Me().Disguises.Find("Role_Panda")->Fashion() == "Fashion_PandaCrown"; }, "Bao in his crown");
  Shut(views::UIAvatarView);
}

}  // namespace
}  // namespace client
