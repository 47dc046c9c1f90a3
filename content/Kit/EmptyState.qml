import Kit

// What a list shows while it has nothing.
Column {
    property alias icon: picture.sprite
    property alias textKey: caption.textKey
    property alias text: caption.text

    Layout.alignment: Qt.AlignCenter
    spacing: Theme.gap

    Sprite { id: picture; anchors.horizontalCenter: parent.horizontalCenter; sprite: "🍃"; size: 72 }
    Label { id: caption; width: Math.min(implicitWidth, 420); wrap: true; centered: true; color: Theme.muted }
}
