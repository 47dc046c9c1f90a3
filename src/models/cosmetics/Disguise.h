#pragma once

#include "common/config/Define.h"
#include "models/cosmetics/OwnedCosmetic.h"

namespace models {

struct GoodsDefine;

enum class DisguiseType : int32_t { LineCellFace, Role, Fashion };

enum class DisguiseQuality : int32_t { Undefined, Normal, Rare, Special };

// A set of cell faces, a role, or a fashion that one role can wear.
struct DisguiseDefine : Define {
  std::string ObtainingDescription;
  DisguiseQuality Quality{};
  DisguiseType Type{};
  int32_t Order{};
  int32_t VipLevel{};  // the level that grants it
  std::string Icon;
  std::string Image;
  std::string HalfImage;
  std::string SpriteAtlas;      // holds those three
  std::string CellSpriteAtlas;  // of a cell face
  std::string DefaultFashion;   // of a role
  std::string Role;             // of a fashion
  std::string Goods;

  Shared<DisguiseDefine> DefaultFashionDefine() const;
  Shared<DisguiseDefine> RoleDefine() const;
  Shared<models::GoodsDefine> GoodsDefine() const;
};

class Disguise : public OwnedCosmetic {
 public:
  OBSERVED(DisguiseType, Type);
  OBSERVED(bool, ExpiredNotified);
  OBSERVED(String, Fashion);  // what a role wears; empty for its own look

  Shared<DisguiseDefine> Define() const;
  Shared<DisguiseDefine> FashionDefine() const;

  static void Describe(Rules<Disguise>& rules);
};

}  // namespace models
