import Kit

// A node of the season's track: its award, the stars that reach it, and whether it is reached or taken.
Clickable {
    id: node

    property int quality: 0
    property bool taken: false
    property bool canTake: false
    property bool lit: false
    property bool chosen: false
    readonly property color tone: [Theme.blue, Theme.violet, Theme.orange][Math.max(0, Math.min(quality, 2))]

    implicitWidth: 116
    implicitHeight: 190
    action: "OnClick"

    Script { type: "UISeasonPointAwardItem" }
    // The node's lights, which run only while the node is in sight.
    Item {
        id: _effects

        anchors { horizontalCenter: card.horizontalCenter; verticalCenter: card.verticalCenter }
        width: card.width + 40
        height: card.height + 40

        Glow { objectName: "qualityGlow"; anchors.fill: parent; visible: !node.taken; color: node.tone }
    }
    Slab {
        id: card

        width: parent.width
        height: 148
        color: node.chosen ? Theme.highlight : Theme.paper
        rimmed: true

        Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 8; radius: 4; color: node.tone }
        Label { id: m_labPointIndex; x: 10; y: 10; role: Label.Caption; color: node.tone }
        Sprite { id: m_imgIcon; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } size: 64; opacity: node.taken ? 0.45 : 1 }
        Tag { id: m_labCount; anchors { right: parent.right; top: parent.top; margins: 8 } visible: text !== ""; size: 15 }
        Sprite { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 } visible: node.taken; size: 34; sprite: "✅" }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            visible: node.canTake
            textKey: "SeasonTake"
            role: Label.Strong
            color: Theme.green
        }
        Sparkle { objectName: "canTakeSparkle"; anchors.fill: parent; visible: node.canTake && _effects.visible; starSize: 18 }
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: card.bottom; topMargin: 8 }
        width: 22
        height: 22
        radius: 11
        color: node.lit ? Theme.green : Theme.lip
        border { width: 3; color: "white" }
    }
    Label { id: m_labPoint; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } role: Label.Caption; color: Theme.muted }
}
