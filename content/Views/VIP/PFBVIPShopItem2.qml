import Kit
import "Pieces"

// A membership on the VIP view's page: a tap buys it.
VipShopCard {
    choosable: false

    Script { type: "UIVIPShopItem"; set: ({ m_Toggle: null }) }
}
