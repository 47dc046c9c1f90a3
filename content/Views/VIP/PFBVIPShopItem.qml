import Kit
import "Pieces"

// A membership in the VIP shop: a tap chooses it.
VipShopCard {
    id: m_Toggle

    Script { type: "UIVIPShopItem" }
}
