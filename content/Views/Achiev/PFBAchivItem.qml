import Kit

ListRow {
    action: "OnClick"

    Script { type: "UIAchivItem" }
    Sprite { id: m_imgIcon; size: 56; RedDot { id: m_imgHint; visible: false } }
    VBox {
        Layout.fillWidth: true
        spacing: 2

        HBox {
            Label { id: m_labName; Layout.fillWidth: true; role: Label.Strong }
            HBox {
                id: m_pnlDoneTime

                Layout.fillWidth: false
                visible: false

                Sprite { sprite: "📅"; size: 18 }
                Label { id: m_labDoneTime; role: Label.Caption; color: Theme.muted }
            }
        }
        Label { id: m_labDesc; Layout.fillWidth: true; role: Label.Caption; color: Theme.muted }
        HBox {
            ProgressBar { id: m_Slider; Layout.fillWidth: true; height: 14 }
            Label { id: m_labProgress; role: Label.Caption }
        }
    }
}
