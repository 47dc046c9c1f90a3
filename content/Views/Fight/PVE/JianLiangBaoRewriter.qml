import Kit

// Carries a target's smaller count to it.
Item {
    width: 56
    height: 56

    Script { type: "JianLiangBaoRewriter"; set: ({ _delay: 150 }) }
    Sprite { anchors.fill: parent; sprite: "SpriteAtlas/Props/JianLiangBao" }
    Pop { id: _effect; anchors.centerIn: parent; width: 140; height: 140; visible: false; color: Theme.green }
}
