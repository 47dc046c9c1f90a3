import Kit

// A button with no looks of its own: its children swell under the pointer and give way to a press.
PointerArea {
    id: area

    default property alias content: holder.data
    property bool silent: false

    widget: "Button"

    Item {
        id: holder

        anchors.fill: parent
        scale: !area.interactable ? 1 : area.pressed ? 0.96 : area.hovered ? 1.03 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }
}
