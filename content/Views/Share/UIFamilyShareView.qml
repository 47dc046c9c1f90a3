import Kit
import "../Widgets"

// A card of the player's family, drawn for a moment to be shared.
View {
    Script { type: "UIFamilyShareView"; set: ({ m_Avatars: [first, second, third, fourth, fifth], m_ShareMissionName: "ShareFamilyMission1" }) }
    Backdrop {}
    Fit {
        VBox {
            anchors.centerIn: parent
            spacing: 2 * Theme.gap

            Banner { Layout.alignment: Qt.AlignHCenter; textKey: "ShareFamilyTitle" }
            HBox {
                spacing: 8

                RolePortrait { id: first; width: 200; height: 300 }
                RolePortrait { id: second; width: 200; height: 300 }
                RolePortrait { id: third; width: 200; height: 300 }
                RolePortrait { id: fourth; width: 200; height: 300 }
                RolePortrait { id: fifth; width: 200; height: 300 }
            }
        }
    }
}
