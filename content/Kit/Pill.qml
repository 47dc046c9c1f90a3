import Kit

// A value with its icon, on a backdrop. With an `action` it has a plus, and is a button.
PointerArea {
    id: pill

    property alias icon: picture.sprite
    property alias text: value.text
    property alias textKey: value.textKey
    property alias color: back.color
    property bool plus: action !== ""
    property bool silent: false

    widget: "Button"
    enabled: plus
    implicitWidth: Math.max(value.anchors.leftMargin + value.implicitWidth + value.anchors.rightMargin, plus ? 150 : 96)
    implicitHeight: 44

    Rectangle { id: back; anchors { fill: parent; topMargin: 3; bottomMargin: 3 } radius: height / 2; color: Theme.glass }
    Sprite { id: picture; anchors.verticalCenter: parent.verticalCenter; size: 38 }
    Label {
        id: value

        anchors { fill: parent; leftMargin: picture.sprite ? 46 : 20; rightMargin: pill.plus ? 42 : 20 }
        color: Theme.textOn(back.color)
        shrink: true
    }
    Rectangle {
        anchors { right: parent.right; rightMargin: 5; verticalCenter: parent.verticalCenter }
        visible: pill.plus
        width: 28
        height: 28
        radius: 14
        color: Theme.green
        scale: pill.pressed ? 0.9 : pill.hovered ? 1.12 : 1

        Glyph { anchors.centerIn: parent; sign: Glyph.Plus; size: 13 }
    }
}
