import Kit

// What one kind of membership brings, and the way to it.
VBox {
    property alias picture: art.sprite
    property alias textKey: caption.textKey
    property alias buttonKey: go.textKey
    property alias action: go.action

    align: Qt.AlignHCenter
    spacing: Theme.margin

    Spacer {}
    Sprite { id: art; size: 120 }
    Label { id: caption; Layout.preferredWidth: 560; wrap: true; centered: true; role: Label.Strong }
    Button { id: go; objectName: "buy"; primary: true }
    Spacer {}
}
