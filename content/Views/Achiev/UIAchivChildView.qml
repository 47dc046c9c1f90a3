import Kit

Dialog {
    titleKey: "AchievTitle"
    panelWidth: 860
    panelHeight: 600

    Script { type: "UIAchivChildView" }
    PFBAchivItem { id: m_ParentItem; highlighted: true }
    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox { id: m_ChildRoot; width: parent.width; spacing: Theme.gap; property string row: "Views/Achiev/PFBAchiveChildItem" }
    }
}
