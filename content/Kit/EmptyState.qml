import Kit

// What a list shows while it has nothing: a picture, unless it is given none, over a caption.
Column {
    property alias icon: picture.sprite
    property alias textKey: caption.textKey
    property alias text: caption.text

    Layout.alignment: Qt.AlignCenter
    spacing: Theme.gap

    Sprite { id: picture; anchors.horizontalCenter: parent.horizontalCenter; sprite: "🍃"; size: 72; visible: sprite !== "" }
    Label { id: caption; width: Math.min(implicitWidth, 420); wrap: true; centered: true; color: Theme.muted }
}
