import Kit
import "../Widgets"

// One message on a board. Only the board's owner sees the pin and remove buttons.
ListRow {
    id: item

    spacing: 14

    Script { type: "UIOfflineMessageItem" }
    PlayerHeadIcon { id: m_HeadIcon; size: 64; Layout.alignment: Qt.AlignTop; canClick: true }
    VBox {
        Layout.fillWidth: true
        spacing: 4

        HBox {
            Layout.fillWidth: true
            spacing: 8

            Label { id: m_labName; role: Label.Strong }
            PlayerSexIcon { id: m_Sex }
            Sprite { id: m_imgTop; objectName: "pinned"; size: 24; sprite: "📌" }
            Spacer {}
            Label { id: m_labDateTime; role: Label.Caption }
        }
        Label { id: m_labMessage; Layout.fillWidth: true; wrap: true }
        HBox {
            Layout.fillWidth: true
            spacing: 8

            Button {
                objectName: "like"
                small: true
                color: Theme.paper
                action: "OnClickLike"

                HBox {
                    anchors.centerIn: parent
                    spacing: 6

                    Sprite { id: m_imgLike; property bool liked: false; size: 24; sprite: liked ? "❤️" : "🤍" }
                    Label { id: m_labLike; size: 18 }
                }
            }
            Spacer {}
            Button { id: m_btnTop; objectName: "pin"; small: true; icon: "📌"; textKey: "BoardPin"; action: "OnClickTop" }
            Button { id: m_btnDelete; objectName: "remove"; small: true; color: Theme.red; icon: "🗑️"; textKey: "BoardRemove"; action: "OnClickDelete" }
        }
    }
}
