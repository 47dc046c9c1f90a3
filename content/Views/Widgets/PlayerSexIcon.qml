import Kit

Item {
    property real size: 22

    implicitWidth: size
    implicitHeight: size

    Script { type: "PlayerSexIcon" }
    Sprite { id: male; anchors.fill: parent; visible: false; sprite: "Art/Heads/Male.svg" }
    Sprite { id: female; anchors.fill: parent; visible: false; sprite: "Art/Heads/Female.svg" }
}
