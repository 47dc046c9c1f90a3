import Kit

Dialog {
    titleKey: "FragmentAwardTitle"
    panelWidth: 900
    closesOnScrim: true

    Script { type: "UIFragmentAwardView" }
    Item {
        Layout.fillWidth: true
        implicitHeight: m_ItemRoot.implicitHeight + 20

        Glow { anchors.centerIn: parent; width: 520; height: 520; rays: true }
        Grid {
            id: m_ItemRoot

            property string row: "Views/Card/PFBFragmentAwardItem"

            anchors.centerIn: parent
            columns: 5
            spacing: Theme.gap
        }
    }
    Button { objectName: "ok"; primary: true; textKey: "GotIt"; action: "OnClickClose" }
}
