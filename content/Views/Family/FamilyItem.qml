import Kit
import "../Widgets"

// A member on the family page; a click selects them, a click on the head opens their card.
ListRow {
    action: "OnClickItem"

    Script { type: "UIFamilyItem" }
    PlayerHeadIcon { id: m_HeadIcon; size: 52; canClick: true }
    VBox {
        Layout.fillWidth: true
        spacing: 2

        NicknameLabel { id: m_labNickName; Layout.fillWidth: true }
        HBox {
            PlayerSexIcon { id: m_togSex; size: 18 }
            Label { id: m_labTitle; role: Label.Caption; color: Theme.violet }
        }
    }
    Label { id: m_labActive; role: Label.Caption; color: Theme.muted }
}
