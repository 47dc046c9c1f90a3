/*
 * Registers the fields of disguises and of their defines, and resolves the names they store. Links
 * to other defines are kept as names and looked up again on each call, so no define holds a
 * pointer to another.
 */
#include "models/cosmetics/Disguise.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"
#include "models/economy/Goods.h"

namespace models {

ENUM_NAMES(DisguiseType, LineCellFace, Role, Fashion);
ENUM_NAMES(DisguiseQuality, Undefined, Normal, Rare, Special);
DEFINE(DisguiseDefine, ObtainingDescription, Quality, Type, Order, VipLevel, Icon, Image, HalfImage, SpriteAtlas,
       CellSpriteAtlas, DefaultFashion, Role, Goods);
RECORD(Disguise, Inherits(OwnedCosmetic), Type, ExpiredTimestamp, ExpiredNotified, Fashion);

static Shared<DisguiseDefine> Named(const std::string& name) {
  return DefineManager::Instance().GetDefine<DisguiseDefine>(name);
}

Shared<DisguiseDefine> DisguiseDefine::DefaultFashionDefine() const { return Named(DefaultFashion); }

Shared<DisguiseDefine> DisguiseDefine::RoleDefine() const { return Named(Role); }

Shared<GoodsDefine> DisguiseDefine::GoodsDefine() const {
  // The qualifier is needed because inside this struct `GoodsDefine` names the method, not the
  // type.
  return DefineManager::Instance().GetDefine<models::GoodsDefine>(Goods);
}

// `FashionDefine` is worked out from `Fashion`, so a change of the one has to be announced for the
// other too.
void Disguise::Describe(Rules<Disguise>& rules) { rules.For(&Disguise::Fashion).Announces({"FashionDefine"}); }

Shared<DisguiseDefine> Disguise::Define() const { return Named(DefineName()); }

Shared<DisguiseDefine> Disguise::FashionDefine() const { return Named(Fashion()); }

}  // namespace models
