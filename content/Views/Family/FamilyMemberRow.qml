import Kit
import "../Widgets"

// A member as the head of the family sees them.
ListRow {
    Script { type: "FamilyMemberRow" }
    NicknameLabel { id: _nickname; Layout.fillWidth: true }
    Label { role: Label.Caption; color: Theme.muted; textKey: "FamilyIdentityCaption" }
    Dropdown { id: _identity; Layout.preferredWidth: 220; action: "OnClickIdentity" }
    Button { id: _kickoutBtn; objectName: "kick"; small: true; color: Theme.red; textKey: "FamilyKick"; action: "OnClickKickout" }
}
