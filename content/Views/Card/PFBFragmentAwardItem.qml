import Kit

// A card whose pieces a draw gave, and how many.
Item {
    implicitWidth: 148
    implicitHeight: 240

    Script { type: "UIFragmentAwardItem" }
    PFBCardItem { id: m_CardItem; anchors.horizontalCenter: parent.horizontalCenter }
    Sprite { id: m_imgLock; anchors.centerIn: m_CardItem; sprite: "🔒"; size: 36; visible: false }
    Label { id: m_labCount; anchors { top: m_CardItem.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter } role: Label.Heading; color: Theme.orange }
}
