import Kit
import "../Widgets"

// A family that invites the player.
ListRow {
    Script { type: "UIFamilyInviteItem" }
    Sprite { sprite: "🏡"; size: 44 }
    VBox {
        Layout.fillWidth: true
        spacing: 2

        HBox {
            Label { id: m_labFamilyName; role: Label.Strong }
            Sprite { id: m_imgVip; sprite: "👑"; size: 22 }
        }
        HBox {
            Label { role: Label.Caption; color: Theme.muted; textKey: "FamilyOwnerCaption" }
            NicknameLabel { id: m_labOwnerName; Layout.fillWidth: true; size: 16 }
        }
    }
    Button { objectName: "reject"; small: true; textKey: "Reject"; action: "OnClickReject" }
    Button { objectName: "accept"; small: true; color: Theme.green; textKey: "Accept"; action: "OnClickAccept" }
}
