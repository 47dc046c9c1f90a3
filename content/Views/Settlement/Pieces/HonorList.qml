import Kit

// The first honour; with more than one, a press unfolds them all above everything else.
Item {
    id: list

    property bool open: false

    function unfold() {
        const box = mapToItem(Stage.overlay, 0, 0, width, height)
        const fitsBelow = box.bottom + menu.height + Theme.gap < Stage.overlay.height
        menu.x = box.x + (box.width - menu.width) / 2
        menu.y = fitsBelow ? box.bottom + 4 : Math.max(box.y - menu.height - 4, 0)
        open = true
    }

    implicitWidth: 200
    implicitHeight: 42
    onVisibleChanged: open = false

    Script { type: "PVPHonorDropDownList" }
    Clickable {
        id: _honorsList
        anchors.fill: parent
        onClicked: list.unfold()

        HonorLabel { id: _first; anchors.centerIn: parent }
        Glyph { id: _arrow; anchors { left: _first.right; leftMargin: 6; verticalCenter: parent.verticalCenter } sign: list.open ? Glyph.Up : Glyph.Down; size: 14; color: Theme.muted }
        Tag { id: _honorCount; anchors { right: _first.right; rightMargin: -10; top: _first.top; topMargin: -10 } visible: text !== ""; color: Theme.orange }
    }

    // A click beside the menu closes it.
    PointerArea {
        parent: Stage.overlay
        anchors.fill: parent
        visible: list.open
        onClicked: list.open = false

        Slab {
            id: menu

            width: _options.implicitWidth + 2 * Theme.gap
            height: _options.implicitHeight + 2 * Theme.gap + lip
            color: "white"
            radius: 16

            Column {
                id: _options

                property Component row: HonorLabel {}

                x: Theme.gap
                y: Theme.gap
                spacing: 6
            }
        }
    }
}
