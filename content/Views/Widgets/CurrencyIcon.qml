import Kit

Sprite {
    id: icon

    property int currency: 1
    readonly property string coin: "SpriteAtlas/Common/Point"

    size: 32

    Script { type: "CurrencyIcon"; set: ({ m_CT: icon.currency, m_Sprites: [icon.coin, icon.coin, "💎", "SpriteAtlas/Props/PassCoin", "💵", "SpriteAtlas/Props/ContestCoin", "🍬"] }) }
}
