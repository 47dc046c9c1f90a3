import Kit

// A slab with a caption, an icon or both. Children lie on its face, for a tile with a picture of its own.
PointerArea {
    id: button

    default property alias content: slab.content
    property string textKey
    property string text: textKey ? (Stage.textRevision, Stage.text(button, textKey)) : ""
    property alias icon: picture.sprite
    property alias iconSize: picture.size
    property bool primary: false
    property bool small: false
    property color color: primary ? Theme.orange : Theme.blue
    property alias radius: slab.radius
    property bool silent: false

    widget: "Button"
    implicitWidth: Math.max(line.implicitWidth + (small ? 32 : 56), small ? 88 : 144)
    implicitHeight: small ? 46 : 60

    Slab {
        id: slab

        anchors.fill: parent
        color: !button.interactable ? Theme.disabled : button.hovered ? Qt.tint(button.color, "#20ffffff") : button.color
        radius: button.small ? 14 : 18
        lip: button.height > 120 ? 9 : button.small ? 4 : 6
        rimmed: Qt.colorEqual(button.color, Theme.paper)
        sink: button.pressed ? lip - 1 : 0

        HBox {
            id: line

            anchors.centerIn: parent
            width: Math.min(implicitWidth, button.width - (caption.text ? 16 : 0))
            spacing: Theme.gap

            Sprite { id: picture; visible: sprite !== ""; size: button.small ? 24 : 32; grey: !button.interactable }
            Label {
                id: caption

                Layout.fillWidth: true
                visible: text !== ""
                text: button.text
                role: button.small ? Label.Body : Label.Strong
                shrink: true
                color: Theme.textOn(slab.color)
                shadow: Theme.isLight(slab.color) ? "transparent" : slab.lipColor
            }
        }
    }
}
