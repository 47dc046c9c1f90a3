import Kit
import "../Widgets"

Dialog {
    titleKey: "VIPShopTitle"
    panelWidth: 860
    panelHeight: 600

    Script { type: "UIVIPShopView" }
    Tabs {
        id: m_TabPage

        Layout.alignment: Qt.AlignHCenter

        Script { type: "UITabPage" }
        Tab { objectName: "togVIP"; icon: "👑"; textKey: "VIPShopPersonal"; action: "OnChangePersonalValue" }
        Tab { objectName: "togFamilyVIP"; icon: "🏡"; textKey: "VIPShopFamily"; action: "OnChangeFamilyValue" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ToggleGroup {
            anchors.centerIn: parent
            implicitWidth: m_ItemRoot.implicitWidth
            implicitHeight: m_ItemRoot.implicitHeight

            Row { id: m_ItemRoot; spacing: Theme.margin; property string row: "Views/VIP/PFBVIPShopItem" }
        }
        EmptyState { id: m_empty; anchors.centerIn: parent; visible: false; icon: "👑"; textKey: "VIPShopEmpty" }
    }
    Label { id: m_labHint; Layout.fillWidth: true; size: 16; color: Theme.muted; centered: true; wrap: true }
    Button { objectName: "buy"; Layout.alignment: Qt.AlignHCenter; primary: true; textKey: "Buy"; action: "OnClickBuy" }
}
