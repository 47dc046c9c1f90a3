import Kit

Dialog {
    formType: "NormalUp"
    titleKey: "PveFailed"
    panelWidth: 560
    closeAction: ""

    Script { type: "UIPVEFailToPassLevelView" }
    Label { id: levelText; role: Label.Heading }
    Item {
        implicitWidth: 150
        implicitHeight: 150

        Sprite { anchors.centerIn: parent; sprite: "💔"; size: 130 }
        Item {
            id: losEffect

            anchors.fill: parent
            opacity: _motion.amount  // the tears dry up when the player is away

            IdleMotion { id: _motion; shown: losEffect.visible }
            Repeater {
                model: 3

                Sprite {
                    required property int index

                    x: 20 + 50 * index
                    sprite: "💧"
                    size: 28

                    SequentialAnimation on y {
                        running: _motion.running
                        loops: Animation.Infinite

                        PauseAnimation { duration: 300 * index }
                        NumberAnimation { from: 60; to: 130; duration: 900; easing.type: Easing.InQuad }
                        PauseAnimation { duration: 600 - 300 * index }
                    }
                }
            }
        }
    }
    Label { id: score; role: Label.Strong; color: Theme.muted }
    HBox {
        spacing: 16

        Button { objectName: "home"; textKey: "PveBackToMap"; action: "OnClickBackToHome" }
        Button { objectName: "retry"; primary: true; textKey: "PveRetry"; action: "OnClickRetry" }
    }
}
