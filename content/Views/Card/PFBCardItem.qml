import Kit

// A card of the collection: its picture, name and level, and a bar of its pieces.
Clickable {
    id: tile

    implicitWidth: 148
    implicitHeight: 204
    action: "OnClick"

    Script { type: "UICardItem"; set: ({ m_imgFillBar: m_sldCount, m_colCanUp: Theme.green, m_colShort: Theme.blue }) }
    Slab {
        anchors.fill: parent
        color: tile.hovered ? Theme.highlight : Theme.row
        scale: tile.pressed ? 0.96 : 1
    }
    Sprite { id: m_imgIcon; anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter } size: 96 }
    Rectangle { id: m_imgMask; anchors.fill: m_imgIcon; radius: 14; color: "#8cfffaf0" }
    Sprite { id: m_imagLock; anchors.centerIn: m_imgIcon; sprite: "🔒"; size: 36 }
    Tag { id: m_imgWear; anchors { top: parent.top; left: parent.left; margins: 6 } color: Theme.orange; textKey: "CardCarried"; size: 13 }
    Sprite { id: m_imgArrowUp; anchors { top: parent.top; right: parent.right; margins: 6 } sprite: "⬆️"; size: 28 }
    Label {
        id: m_labName

        anchors { top: m_imgIcon.bottom; topMargin: 4; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 12
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        role: Label.Strong

        Script { type: "UICardName"; set: ({ m_labName: m_labName }) }
    }
    Label {
        id: m_labLevel

        anchors { top: m_labName.bottom; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 12
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        role: Label.Caption
        color: Theme.muted
    }
    ProgressBar {
        id: m_sldCount

        anchors { bottom: parent.bottom; bottomMargin: 14; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 20
        height: 18
        color: Theme.blue

        Label { id: m_labCount; anchors.centerIn: parent; size: 13; color: Theme.ink }
    }
}
