import Kit

// One honour: its name on the picture of the level reached.
Item {
    width: _displayText.implicitWidth + 32
    height: 34

    Script { type: "PVPHonorLabelItem" }
    Sprite { id: _background; anchors.fill: parent; fit: Sprite.Stretch }
    Label { id: _displayText; anchors.centerIn: parent; size: 17 }
}
