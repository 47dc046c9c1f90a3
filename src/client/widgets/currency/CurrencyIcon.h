#pragma once

#include "common/core/Namespaces.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Component.h"
#include "models/general/CurrencyType.h"

namespace client {

// The picture of a currency. It goes on the node of its sprite.
class CurrencyIcon : public Component {
 public:
  // Money counts in hundredths.
  static std::string GetPrice(CurrencyType currency, int32_t price);
  static std::string GetText(CurrencyType currency);

  void SetType(CurrencyType currency);

 private:
  void OnCreated() override { SetType(m_CT); }

  std::vector<SpriteRef> m_Sprites;  // by currency
  CurrencyType m_CT = CurrencyType::Coin;
};

}  // namespace client
