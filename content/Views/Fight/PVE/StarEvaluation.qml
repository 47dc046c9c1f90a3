import Kit

// A star of the time bar, placed at the share `place` along it.
Item {
    id: star
    property real place: 0
    x: place * (parent ? parent.width : 0) - width / 2
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    width: 40
    height: 40

    Script { type: "StarEvaluation" }
    Sprite { id: darkImg; anchors.fill: parent; sprite: "⭐"; grey: true; opacity: 0.7 }
    Sprite {
        id: lightImg
        anchors.fill: parent
        sprite: "⭐"

        NumberAnimation on scale { running: lightImg.visible; from: 1.5; to: 1; duration: 300; easing.type: Easing.OutBack }
    }
}
