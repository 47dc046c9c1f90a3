/*
 * Gives a currency its sprite, its name and its price text; the sprite comes from a list indexed
 * by the currency's number.
 */
#include "client/widgets/currency/CurrencyIcon.h"

#include "client/ui/Views.h"

namespace client {

COMPONENT(CurrencyIcon, m_Sprites, m_CT);

// Money of 1234 reads "12.34"; for other currencies the same price reads "1234".
std::string CurrencyIcon::GetPrice(CurrencyType currency, int32_t price) {
  return currency == CurrencyType::Money ? Format("{0:F2}", static_cast<float>(price) / 100) : std::to_string(price);
}

std::string CurrencyIcon::GetText(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Coin:
      return Language::PointCurrency();
    case CurrencyType::Diamond:
      return Language::Diamond();
    case CurrencyType::PassCoin:
      return Language::Coin();
    case CurrencyType::Money:
      return Language::Money();
    case CurrencyType::ContestCoin:
      return Language::ContestCoin();
    default:
      return {};
  }
}

void CurrencyIcon::SetType(CurrencyType currency) {
  m_CT = currency;
  // The list must follow the order of the enum. A currency without an entry makes at() throw, and
  // m_CT has changed by then.
  GetComponent<Image>()->SetSprite(m_Sprites.at(static_cast<size_t>(currency)));
}

}  // namespace client
