import Kit

// A fashion of the role shown: worn, owned, for sale or locked.
Toggle {
    id: item

    property bool owned: true

    implicitWidth: 196
    implicitHeight: 236
    action: "OnChangeValue"

    Script { type: "UIFasionItem"; set: ({ m_Toggle: item }) }
    Slab {
        anchors.fill: parent
        color: item.checked ? Theme.highlight : item.hovered ? Theme.well : Theme.row
        scale: item.pressed ? 0.96 : 1
    }
    Column {
        anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }
        spacing: 4

        Sprite { id: m_imgIcon; anchors.horizontalCenter: parent.horizontalCenter; size: 104; grey: !item.owned }
        Label { id: m_labName; anchors.horizontalCenter: parent.horizontalCenter; width: 180; horizontalAlignment: Text.AlignHCenter; role: Label.Strong; shrink: true }
        Label { id: m_labTime; anchors.horizontalCenter: parent.horizontalCenter; width: 180; horizontalAlignment: Text.AlignHCenter; role: Label.Caption; color: Theme.muted }
    }
    Button { id: m_btnBuy; objectName: "buyFashion"; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 16; small: true; action: "OnClickBuy" }
    Tag { id: m_imgUsing; anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 10; visible: false; color: Theme.green; textKey: "AvatarWearing" }
}
