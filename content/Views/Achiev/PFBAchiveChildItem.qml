import Kit
import "Pieces"

ListRow {
    action: "OnClick"

    Script { type: "UIAchivChildItem"; set: ({ m_Awards: [award0, award1, award2] }) }
    Sprite { id: m_imgIcon; size: 52 }
    VBox {
        Layout.fillWidth: true
        spacing: 2

        HBox {
            Label { id: m_labName; Layout.fillWidth: true; role: Label.Strong }
            Label { id: m_labCount; role: Label.Caption }
        }
        Label { id: m_labDesc; Layout.fillWidth: true; role: Label.Caption; color: Theme.muted }
        Label { id: m_labWay; Layout.fillWidth: true; role: Label.Caption; color: Theme.muted; visible: false }
        HBox {
            id: m_pnlDoneTime

            visible: false

            Sprite { sprite: "📅"; size: 18 }
            Label { id: m_labDoneTime; role: Label.Caption; color: Theme.muted }
        }
    }
    AwardSlot { id: award0 }
    AwardSlot { id: award1 }
    AwardSlot { id: award2 }
}
