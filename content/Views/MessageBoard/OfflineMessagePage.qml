import Kit

// A board: the player's own, or another's. The owner may pin, remove and clear; anyone may write and like.
VBox {
    spacing: 2 * Theme.gap

    Script { type: "UIOfflineMessagePage" }
    HBox {
        Layout.fillWidth: true

        TextField { id: m_edtText; Layout.fillWidth: true; placeholderKey: "BoardHint"; limit: 100; submitAction: "OnClickSend" }
        Button { id: m_btnSend; objectName: "send"; primary: true; icon: "✏️"; textKey: "BoardSend"; action: "OnClickSend" }
        Item {
            id: m_OfflineMessageHint

            implicitWidth: 44
            implicitHeight: 44

            Script { type: "UIOfflineMessageHint"; set: ({ m_Image: pageDot, m_TimerInterval: 30000 }) }
            Sprite { anchors.centerIn: parent; size: 36; sprite: "📬" }
            RedDot { id: pageDot }
        }
    }
    ScrollView {
        id: m_SR

        VBox {
            width: parent.width
            spacing: Theme.gap

            VBox { id: m_ItemRoot; Layout.fillWidth: true; spacing: Theme.gap; property string row: "Views/MessageBoard/PFBOfflineMessageItem" }
            PFBOfflineMoreItem { id: m_More; Layout.alignment: Qt.AlignHCenter }
        }
    }
    EmptyState { id: m_empty; icon: "📝"; textKey: "BoardEmpty"; Layout.fillHeight: true }
    Button { id: m_btnDeleteAll; objectName: "clearAll"; Layout.alignment: Qt.AlignRight; small: true; color: Theme.red; icon: "🧹"; textKey: "BoardClear"; action: "OnClickDeleteAll" }
}
