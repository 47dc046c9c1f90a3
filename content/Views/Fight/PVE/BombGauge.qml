import Kit

// The bomb that the score earns: a gauge towards the next one, and the button that fires it.
Item {
    id: gauge
    property alias bomb: _grayImage
    width: 200
    height: 132

    Script { type: "PveBombGettingProgress"; set: ({ _missileSp: "SpriteAtlas/Props/ZhaDan", _missileBoostSp: "SpriteAtlas/Props/ZhaDanJiaSu" }) }
    Slab {
        anchors.fill: parent
        radius: 22
        color: _clickEffect.visible ? Theme.highlight : Theme.paper

        Label { x: 14; y: 10; textKey: "PveFightBomb"; size: 18; color: Theme.muted }
        ProgressBar { id: _progress; x: 14; y: 40; width: 96; height: 14; color: Theme.orange }
        Label { x: 14; y: 62; width: 96; textKey: "PveFightBombHint"; size: 14; color: Theme.muted; wrap: true }
    }
    Animator {
        id: _animator
        x: 110
        y: 6
        width: 84
        height: 84

        Glow { id: glow; anchors.centerIn: parent; width: 170; height: 170; color: Theme.orange; visible: false; rays: true }
        Sprite { id: _grayImage; anchors.centerIn: parent; size: 70; sprite: "SpriteAtlas/Props/ZhaDan" }  // as the shows leave it
        Clip {
            name: "ATKEffect_Red"
            times: 0
            SequentialAnimation {
                ScriptAction { script: glow.visible = true }
                NumberAnimation { target: _grayImage; property: "scale"; from: 1; to: 1.15; duration: 450 }
                NumberAnimation { target: _grayImage; property: "scale"; from: 1.15; to: 1; duration: 450 }
            }
        }
        Clip { name: "ATKEffect_None"; ScriptAction { script: { glow.visible = false; _grayImage.scale = 1 } } }
    }
    Tag { id: _clickEffect; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -12 } visible: false; textKey: "PveFightPickTile"; color: Theme.orange }
    PointerArea { id: bombButton; anchors.fill: parent; action: "OnClickBomb" }
}
