import Kit
import "Pieces"

Dialog {
    titleKey: "VIPHelpTitle"
    panelWidth: 960
    panelHeight: 560

    Script { type: "UIVIPHelpView" }
    Tabs {
        id: m_ToggleRoot

        Layout.alignment: Qt.AlignHCenter

        Tab { objectName: "levels"; icon: "👑"; textKey: "VIPHelpLevels"; shows: levels }
        Tab { objectName: "rules"; icon: "📖"; textKey: "VIPHelpRules"; shows: rules }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox {
            id: levels

            anchors.fill: parent

            HelpColumns {
                Label { Layout.preferredWidth: 80; role: Label.Strong; textKey: "VIPHelpLevel" }
                Label { Layout.preferredWidth: 100; role: Label.Strong; textKey: "VIPHelpGrowth" }
                Label { Layout.preferredWidth: 140; role: Label.Strong; textKey: "VIPHelpDiamonds" }
                Label { Layout.fillWidth: true; role: Label.Strong; textKey: "VIPHelpWeekly" }
                Label { Layout.preferredWidth: 180; role: Label.Strong; textKey: "VIPHelpService" }
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true

                VBox { id: m_ItemRoot; width: parent.width; spacing: Theme.gap; property string row: "Views/VIP/UIVIPHelpItem" }
            }
        }
        Label { id: rules; anchors.fill: parent; textKey: "VIPHelpRulesText"; wrap: true; visible: false }
    }
}
