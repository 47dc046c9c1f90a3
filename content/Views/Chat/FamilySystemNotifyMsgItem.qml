import Kit

// The family's news in its chat; a welcome line offers to greet the newcomer.
Item {
    width: parent ? parent.width : 640
    implicitHeight: band.height

    Script { type: "FamilySystemNotifyMsgItem" }
    Rectangle {
        id: band

        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Math.max(text.height, greet.height) + 2 * Theme.gap
        radius: 12
        color: Theme.highlight

        Label {
            id: text

            x: 2 * Theme.gap
            y: Theme.gap
            width: parent.width - 5 * Theme.gap - (greet.visible ? greet.width : 0)
            role: Label.Caption
            wrap: true
        }
        Button {
            id: greet

            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            small: true
            color: Theme.green
            textKey: "ChatGreet"
            action: "OnClick"
        }
    }
}
