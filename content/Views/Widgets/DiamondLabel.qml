import Kit

// With `action: "OnClickAdd"` it leads to more.
Pill {
    id: _diamondLabel

    implicitWidth: plus ? 150 : 120
    icon: "SpriteAtlas/Common/Diamond"

    Script { type: "DiamondLabel" }
}
