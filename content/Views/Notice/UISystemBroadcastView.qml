import Kit

// The broadcast bar across the top of the screen, or at its foot under a tall dialog. It lets every click through.
View {
    formType: "Fixed"
    freezesInput: false

    Script { type: "UIGameNoticeShowView" }
    Rectangle {
        property real fromTop: 96

        objectName: "bar"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: fromTop }
        width: 760
        height: 52
        radius: 26
        color: Theme.board
        border { width: 3; color: Theme.gold }

        Script { type: "CropScreenMonitor" }
        Script { type: "KeepOffDialogs"; set: ({ m_top: 96 }) }

        Sprite { id: megaphone; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 30; sprite: "📢" }
        Item {
            id: _root

            anchors { fill: parent; leftMargin: 56; rightMargin: 24 }
            clip: true

            Item { id: m_items; anchors.fill: parent; property Component row: NoticeItem {} }
        }
    }
}
