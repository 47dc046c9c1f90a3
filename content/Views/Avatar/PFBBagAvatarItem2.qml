import Kit

// A role of the list: the picture in its fashion, its name, and a mark on the one in use.
Toggle {
    id: card

    property bool owned: true

    implicitWidth: 196
    implicitHeight: 380
    action: "OnClickChangeCloth"

    Script { type: "UIAvatarItem2"; set: ({ m_Toggle: card }) }
    Slab {
        anchors.fill: parent
        color: card.checked ? Theme.highlight : card.hovered ? Theme.well : Theme.row
        scale: card.pressed ? 0.97 : 1
    }
    Sprite { id: m_imgIcon; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: parent.top; anchors.topMargin: 18; size: 200; grey: !card.owned }
    Label { id: m_labName; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 62; role: Label.Heading }
    Tag { id: m_Using; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 26; visible: false; color: Theme.green; textKey: "AvatarInUse" }
    Sprite { anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 12; visible: !card.owned; sprite: "🔒"; size: 30 }
}
