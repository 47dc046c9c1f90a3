import Kit

Dialog {
    titleKey: "PveHelp"
    panelWidth: 800
    panelHeight: 580

    Script { type: "UIPVEHelpView" }
    ScrollView {
        VBox {
            id: m_ItemRoot

            property Component row: ListRow {
                Script { type: "UIPVEHelpItem" }
                Sprite { id: m_ImgIcon; size: 52 }
                Label { id: m_labName; Layout.preferredWidth: 150; role: Label.Strong; shrink: true }
                Label { id: m_labDesc; wrap: true; color: Theme.muted }
                Button { id: m_play; small: true; icon: "🎬"; action: "OnClickPlay" }
            }

            width: parent.width
        }
    }
}
