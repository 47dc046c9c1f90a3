import Kit

// The game notices, one to a tab.
VBox {
    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "UINoticeBoard" }
    Tabs {
        id: m_togPage

        Tab {}
        Tab {}
        Tab {}
        Tab {}
        Tab {}
    }
    ScrollView {
        VBox {
            width: parent.width

            Label { id: m_Text; wrap: true; centered: false }
        }
    }
}
