import Kit
import "../Widgets"

// A card of the player's family, drawn for a moment to be shared.
View {
    Script { type: "UIFamilyShareView"; set: ({ m_Avatars: [first, second, third, fourth, fifth, sixth], m_ShareMissionName: "ShareFamilyMission1" }) }
    Backdrop {}
    Fit {
        VBox {
            anchors.centerIn: parent
            spacing: 2 * Theme.gap

            Banner { Layout.alignment: Qt.AlignHCenter; textKey: "ShareFamilyTitle" }
            HBox {
                spacing: 8

                // One for each member that a family can hold, all within the crop area.
                RolePortrait { id: first; size: 172 }
                RolePortrait { id: second; size: 172 }
                RolePortrait { id: third; size: 172 }
                RolePortrait { id: fourth; size: 172 }
                RolePortrait { id: fifth; size: 172 }
                RolePortrait { id: sixth; size: 172 }
            }
        }
    }
}
