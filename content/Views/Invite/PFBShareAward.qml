import Kit
import "../Award"

ListRow {
    width: 640
    action: "OnClickAward"

    Script { type: "UIShareAwardItem" }
    Label { id: m_labTitle; Layout.fillWidth: true; role: Label.Strong }
    HBox {
        id: m_AwardItems

        PFBAwardItem { size: 64 }
        PFBAwardItem { size: 64 }
        PFBAwardItem { size: 64 }
    }
}
