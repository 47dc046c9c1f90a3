import Kit

// With `action: "OnClickAdd"` it leads to more.
Pill {
    id: _coinLabel

    implicitWidth: plus ? 160 : 132
    icon: "SpriteAtlas/Common/Point"

    Script { type: "CoinLabel" }
}
