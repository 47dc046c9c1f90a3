import Kit

ListRow {
    id: drops

    implicitHeight: 68
    spacing: Theme.gap

    Script { type: "UIFightResultDropPoint" }
    Sprite { sprite: "SpriteAtlas/Common/Point"; size: 40 }
    Label { id: _pointAward; role: Label.Heading }
    Tag { id: _pointDoubleDropped; text: "×2"; color: Theme.red }
    Label { id: _pointAwardLimit; role: Label.Caption }
    Clickable { implicitWidth: 44; implicitHeight: 44; action: "OnClickIndroduce"; Sprite { anchors.centerIn: parent; sprite: "❔"; color: Theme.muted; size: 22 } }
    Spacer {}
    AdOffer { id: _adButton; small: true; textKey: "ResultDouble" }
    Slab {
        implicitWidth: _boxInHand.implicitWidth + 64
        implicitHeight: 46
        radius: 14
        rimmed: true

        Script { type: "UIBoxGetHint" }
        Clickable { objectName: "boxes"; anchors.fill: parent; action: "OnClickOpenBoxView" }
        Sprite { x: 12; anchors.verticalCenter: parent.verticalCenter; sprite: "SpriteAtlas/Common/GoldenBox"; size: 30 }
        Label { id: _boxInHand; x: 50; anchors.verticalCenter: parent.verticalCenter; size: 18 }
    }
}
