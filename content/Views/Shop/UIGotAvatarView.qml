import Kit

Dialog {
    titleKey: "GotAvatarTitle"
    panelWidth: 520
    closesOnScrim: true

    Script { type: "UIGotAvatarView" }
    Label { id: m_labNew; Layout.alignment: Qt.AlignHCenter; role: Label.Heading; color: Theme.violet }
    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 240
        implicitHeight: 220

        Glow { anchors.centerIn: parent; rays: true }
        Sprite { id: m_imgAvatar; anchors.centerIn: parent; size: 180 }
    }
    Label { id: m_labName; Layout.alignment: Qt.AlignHCenter; role: Label.Strong }
    Label { id: m_labFasionCount; Layout.alignment: Qt.AlignHCenter; color: Theme.muted }
    Button { objectName: "ok"; textKey: "Confirm"; primary: true; action: "OnClickClose" }
}
