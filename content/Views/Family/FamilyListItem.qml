import Kit
import "../Widgets"

// A family that was found.
ListRow {
    Script { type: "UIFamilyListItem" }
    Sprite { id: m_imgBadge; size: 48 }
    VBox {
        Layout.fillWidth: true
        spacing: 2

        HBox {
            Label { id: m_labFamilyName; role: Label.Strong }
            Sprite { id: m_imgVip; sprite: "👑"; size: 22 }
        }
        HBox {
            Label { role: Label.Caption; color: Theme.muted; textKey: "FamilyOwnerCaption" }
            NicknameLabel { id: m_labNickName; Layout.fillWidth: true; size: 16 }
        }
    }
    Sprite { sprite: "👪"; size: 26 }
    Label { id: m_labCount; Layout.preferredWidth: 48 }
    Sprite { sprite: "⚡"; size: 26 }
    Label { id: m_labActive; Layout.preferredWidth: 56 }
    // As wide for "Request sent" as for the request, so that the columns of the rows stay in line.
    Button { id: m_btnJoin; objectName: "join"; Layout.preferredWidth: 160; small: true; action: "OnClickJoin" }
}
