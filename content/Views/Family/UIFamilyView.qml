import Kit

Dialog {
    titleKey: "FamilyTitle"
    formType: "NormalUp"
    panelWidth: 1120
    panelHeight: 640

    Script { type: "UIFamilyView" }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        FamilyListPage { id: m_FamilyListPage; anchors.fill: parent }
        FamilyPage { id: m_FamilyPage; anchors.fill: parent; visible: false }
    }
}
