import Kit

// One choice from a list that unfolds below it, or above it where there is no room.
Item {
    id: dropdown

    readonly property string widget: "Dropdown"
    property var options: []
    property int value: 0
    property string action
    property Item target
    property alias interactable: head.interactable
    property bool open: false
    property int picked: 0

    signal pick()

    function unfold() {
        const box = mapToItem(Stage.overlay, 0, 0, width, height)
        const fitsBelow = box.bottom + menu.height + Theme.gap < Stage.overlay.height
        menu.x = box.x
        menu.y = fitsBelow ? box.bottom + 4 : Math.max(box.y - menu.height - 4, 0)
        menu.width = box.width
        open = true
    }

    implicitWidth: 240
    implicitHeight: 52
    onVisibleChanged: open = false

    Button {
        id: head

        anchors.fill: parent
        color: Theme.row
        small: true
        onClicked: dropdown.unfold()

        Label {
            anchors { fill: parent; leftMargin: 16; rightMargin: 44 }
            text: dropdown.options[dropdown.value] ?? ""
        }
        Glyph {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            sign: dropdown.open ? Glyph.Up : Glyph.Down
            size: 16
            color: Theme.muted
        }
    }

    // Above every view, and unclipped. A click beside the menu closes it.
    PointerArea {
        parent: Stage.overlay
        anchors.fill: parent
        visible: dropdown.open
        onClicked: dropdown.open = false

        Slab {
            id: menu

            height: Math.min(dropdown.options.length, 7) * 44 + 2 * Theme.gap + lip
            color: "white"
            radius: 16

            ScrollView {
                anchors { fill: parent; margins: Theme.gap }

                Repeater {
                    model: dropdown.options

                    PointerArea {
                        id: option

                        y: index * height
                        width: parent?.width ?? 0
                        height: 44
                        onClicked: {
                            dropdown.picked = index
                            dropdown.open = false
                            dropdown.pick()
                        }

                        Rectangle {
                            anchors.fill: parent
                            radius: 12
                            color: index === dropdown.value ? Theme.highlight : option.hovered ? Theme.row : "white"
                        }
                        Label { anchors { fill: parent; leftMargin: 8 } text: modelData }
                    }
                }
            }
        }
    }
}
