import Kit
import "../Widgets"

// A card of the player's division, drawn for a moment to be shared.
View {
    Script { type: "UIDivisionShareView"; set: ({ m_MissionName: "ShareDivisionMission1" }) }
    Backdrop {}
    Fit {
        VBox {
            anchors.centerIn: parent
            spacing: 2 * Theme.gap

            Banner { Layout.alignment: Qt.AlignHCenter; textKey: "ShareDivisionTitle" }
            DivisionIcon { Layout.alignment: Qt.AlignHCenter; isSelf: true; size: 220 }
            DivisionLabel { Layout.alignment: Qt.AlignHCenter; isSelf: true }
            HBox {
                Layout.alignment: Qt.AlignHCenter

                HeadIcon { size: 72; isSelf: true }
                NicknameLabel { isSelf: true }
            }
        }
    }
}
