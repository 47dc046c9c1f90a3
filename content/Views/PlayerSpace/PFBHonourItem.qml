import Kit

Button {
    implicitWidth: 150
    implicitHeight: 164
    color: Theme.row
    action: "OnClick"

    Script { type: "UIHonourItem" }
    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Sprite { id: m_imgIcon; anchors.horizontalCenter: parent.horizontalCenter; size: 72 }
        Label { id: m_labName; anchors.horizontalCenter: parent.horizontalCenter; width: 130; horizontalAlignment: Text.AlignHCenter; role: Label.Caption }
    }
}
