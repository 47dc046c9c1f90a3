import Kit

// A toggle of `Tabs`, as a pill with an icon, a caption or both.
Toggle {
    id: tab

    property alias icon: picture.sprite

    Layout.fillWidth: parent?.vertical ?? false
    implicitWidth: line.implicitWidth + 48
    implicitHeight: 46
    opacity: interactable ? 1 : 0.5

    Rectangle {
        anchors.fill: parent
        radius: Math.min(height / 2, 23)
        color: tab.checked ? Theme.blue : tab.pressed ? Theme.lip : tab.hovered ? Theme.well : "#f0e6d0"
    }
    Row {
        id: line

        anchors.centerIn: parent
        spacing: Theme.gap

        Sprite { id: picture; visible: sprite !== ""; size: 26 }
        Label { visible: text !== ""; text: tab.text; color: tab.checked ? "white" : Theme.muted }
    }
}
