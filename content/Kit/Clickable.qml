import Kit

// A button with no looks of its own: its children swell under the pointer and give way to a press. The press shows
// at once, in the next frame drawn, however long what the click opens takes to build.
PointerArea {
    id: area

    default property alias content: pressed.data
    property bool silent: false

    widget: "Button"

    Item {
        id: holder

        anchors.fill: parent
        scale: area.interactable && area.hovered && !area.pressed ? 1.03 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Item {
            id: pressed

            anchors.fill: parent
            scale: area.interactable && area.pressed ? 0.96 : 1
        }
    }
}
