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
    Button { objectName: "join"; small: true; textKey: "FamilyJoin"; action: "OnClickJoin" }
}
