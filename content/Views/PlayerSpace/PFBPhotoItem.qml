import Kit
import "../Common"
import "Pieces"

Item {
    implicitWidth: 112
    implicitHeight: 112

    Script { type: "UIPhotoItem" }
    ChoiceTile {
        id: m_tog

        anchors.fill: parent
        visible: !m_btnAdd.visible
        action: "OnItemValueChange"

        Sprite { id: m_RawImage; anchors { fill: parent; margins: 8 } radius: 16; visible: false }
        Spinner { anchors.centerIn: parent; visible: m_Wait.visible; color: Theme.lip }
        Pill { id: m_imgChecking; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 } visible: false; textKey: "PhotoChecking" }
        Sprite { id: m_imgBlcok; anchors.centerIn: parent; size: 48; visible: false; sprite: "🚫" }
    }
    Button {
        id: m_btnAdd

        anchors.fill: parent
        color: Theme.row

        action: "OnClickAdd"

        Column {
            anchors.centerIn: parent
            spacing: 2

            Glyph { anchors.horizontalCenter: parent.horizontalCenter; sign: Glyph.Plus; size: 30; color: Theme.blue }
            Label { anchors.horizontalCenter: parent.horizontalCenter; role: Label.Caption; textKey: "PhotoAdd"; color: Theme.blue }
        }
        Spinner { anchors.centerIn: parent; visible: m_Wait.visible; color: Theme.lip }
    }
    Item { id: m_Wait; visible: false }
}
