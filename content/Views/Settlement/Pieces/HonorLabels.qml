import Kit

Flow {
    id: _labels

    property Component row: Item {
        width: _displayText.implicitWidth + 32
        height: 34

        Script { type: "PVPHonorLabelItem" }
        Sprite { id: _background; anchors.fill: parent; fit: Sprite.Stretch }
        Label { id: _displayText; anchors.centerIn: parent; size: 17 }
    }

    spacing: Theme.gap

    Script { type: "PVPHonorLabels" }
}
