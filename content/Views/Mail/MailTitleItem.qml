import Kit

// One mail in the list: the row is the toggle that selects it, and its box marks it for the batch delete.
Toggle {
    id: row

    width: parent ? parent.width : 400
    implicitHeight: 84
    selectAction: "OnCheckChange"

    Script { type: "UIMailTitleItem" }
    Rectangle {
        anchors.fill: parent
        radius: 20
        color: row.checked ? Theme.highlight : row.hovered ? Qt.darker(Theme.row, 1.03) : Theme.row
        border { width: row.checked ? 3 : 0; color: Theme.lip }
    }
    HBox {
        anchors { fill: parent; leftMargin: 14; rightMargin: 18 }
        spacing: 12

        CheckBox { id: _togCheck; objectName: "mark"; action: "OnClickDelete" }
        Toggle {
            id: _togRead

            implicitWidth: 44
            implicitHeight: 44
            interactable: false

            Sprite { anchors.centerIn: parent; size: 40; sprite: _togRead.checked ? "📭" : "📩" }
            RedDot { id: _unreadMark }
        }
        VBox {
            Layout.fillWidth: true
            spacing: 2

            Label { id: _title; Layout.fillWidth: true; role: Label.Strong }
            HBox {
                Layout.fillWidth: true

                Label { id: _recvTime; role: Label.Caption }
                Spacer {}
                Label { id: _expiredTime; role: Label.Caption; color: Theme.orange }
            }
        }
    }
}
