import Kit

View {
    id: curtain

    property bool resting: false  // under a dialog, whose panel hides the tiles: they keep still

    formType: "Top"

    Script { type: "UIEffectSceneView" }
    Backdrop {}
    Row {
        anchors.centerIn: parent
        spacing: 2 * Theme.gap

        Repeater {
            model: ["🍓", "🍋", "🍋", "🍓"]

            Slab {
                width: 104
                height: 112

                Sprite { anchors.centerIn: parent; sprite: modelData; size: 68 }
                SequentialAnimation on y {
                    running: curtain.visible && !curtain.resting
                    loops: Animation.Infinite

                    PauseAnimation { duration: 110 * index }
                    NumberAnimation { from: 0; to: -36; duration: 220; easing.type: Easing.OutQuad }
                    NumberAnimation { from: -36; to: 0; duration: 220; easing.type: Easing.InQuad }
                    PauseAnimation { duration: 110 * (4 - index) }
                }
            }
        }
    }
}
