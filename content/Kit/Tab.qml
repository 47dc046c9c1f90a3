import Kit

// A toggle of `Tabs`, as a pill with an icon, a caption or both.
Toggle {
    id: tab

    property alias icon: picture.sprite

    Layout.fillWidth: parent?.vertical ?? false
    implicitWidth: line.implicitWidth + 48
    implicitHeight: 46

    // A rounded rectangle is drawn in pieces, which at some scales meet in a seam across a pill as round as it is high,
    // and overlap in lines when faded: so the pill is a little less round, and a tab that cannot be pressed fades its
    // colour rather than itself.
    Rectangle {
        readonly property color tone: tab.checked ? Theme.blue : tab.pressed ? Theme.lip : tab.hovered ? Theme.well : "#f0e6d0"

        anchors.fill: parent
        radius: Math.min(height / 2, 23) - 1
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
