import Kit

Item {
    implicitWidth: 150
    implicitHeight: 30

    Label { id: score; anchors.centerIn: parent; color: text.startsWith("+") ? Qt.darker(Theme.green, 1.2) : Theme.ink }
    Row {
        anchors { left: score.right; leftMargin: 6; verticalCenter: parent.verticalCenter }

        Tag { objectName: "doubleScore"; text: "×2"; color: Theme.red }
        Sprite { objectName: "vipAddition"; size: 22 }
    }
}
