import Kit

// The broadcast bar, in the highest band of the screen where it covers nothing. It lets every click through.
View {
    formType: "Fixed"
    freezesInput: false

    Script { type: "UIGameNoticeShowView" }
    Rectangle {
        // Where it keeps off the screens and dialogs beneath.
        property real fromTop: 96
        property real span: 760
        property real fromLeft: (parent.width - span) / 2

        objectName: "bar"
        x: fromLeft
        y: fromTop
        width: span
        height: 40
        radius: 19
        color: Theme.board
        border { width: 3; color: Theme.gold }

        Script { type: "CropScreenMonitor" }
        Script { type: "KeepOffDialogs"; set: ({ m_span: 760 }) }

        Sprite { id: megaphone; x: 12; anchors.verticalCenter: parent.verticalCenter; size: 24; sprite: "📢" }
        Item {
            id: _root

            anchors { fill: parent; leftMargin: 46; rightMargin: 20 }
            clip: true

            Item { id: m_items; anchors.fill: parent; property Component row: NoticeItem {} }
        }
    }
}
