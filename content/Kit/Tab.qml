import Kit

// A toggle of `Tabs`, as a pill with an icon, a caption or both.
Toggle {
    id: tab

    property alias icon: picture.sprite

    Layout.fillWidth: parent?.vertical ?? false
    implicitWidth: line.implicitWidth + 48
    implicitHeight: 46

    // A tab that cannot be pressed fades its colour and its caption, so that the pill stays as opaque as the others.
    Rectangle {
        readonly property color tone: tab.checked ? Theme.blue : tab.pressed ? Theme.lip : tab.hovered ? Theme.well : "#f0e6d0"

        anchors.fill: parent
        radius: Math.min(height / 2, 23)
        color: tab.interactable ? tone : Qt.tint(tone, Qt.rgba(Theme.paper.r, Theme.paper.g, Theme.paper.b, 0.5))
    }
    Row {
        id: line

        anchors.centerIn: parent
        spacing: Theme.gap
        opacity: tab.interactable ? 1 : 0.5

        Sprite { id: picture; visible: sprite !== ""; size: 26 }
        Label { visible: text !== ""; text: tab.text; color: tab.checked ? "white" : Theme.muted }
    }
}
