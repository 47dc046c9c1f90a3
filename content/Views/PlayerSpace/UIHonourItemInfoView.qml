import Kit

Dialog {
    titleKey: "HonourTitle"
    panelWidth: 520
    closesOnScrim: true

    Script { type: "UIHonourItemInfoView" }
    Sprite { id: m_imgIcon; Layout.alignment: Qt.AlignHCenter; size: 120 }
    Label { id: m_labName; Layout.alignment: Qt.AlignHCenter; role: Label.Heading }
    Label { id: m_labDesc; Layout.fillWidth: true; wrap: true; horizontalAlignment: Text.AlignHCenter; color: Theme.muted }
    Pill { id: m_obtained; Layout.alignment: Qt.AlignHCenter; color: Theme.green; textKey: "HonourEarned" }
}
