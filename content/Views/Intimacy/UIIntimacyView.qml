import Kit
import "../Widgets"

Dialog {
    titleKey: "IntimacyTitle"
    panelWidth: 720

    Script { type: "UIIntimacyView" }
    HBox {
        spacing: 14

        PlayerHeadIcon { id: m_HeadIcon; size: 72; canClick: true }
        VBox {
            HBox {
                Label { id: m_labNickName; role: Label.Heading }
                PlayerSexIcon { id: m_togSex; size: 26 }
            }
            Label { id: m_labUserId; role: Label.Caption }
        }
        Spacer {}
        Label { id: m_labCount; role: Label.Title; color: Theme.red }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 96

        ProgressBar { id: m_Slider; anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter } height: 16; color: Theme.red }
        Item {
            id: m_levels

            anchors.fill: m_Slider
            property string row: "Views/Intimacy/IntimacyLevel"

            ToggleGroup { id: m_levelGroup }
        }
    }
    Label { id: m_labTitle; role: Label.Strong }
    Label { id: m_labDescript; Layout.fillWidth: true; wrap: true; centered: true; color: Theme.muted }
}
