import Kit

Dialog {
    panelWidth: 784

    Script { type: "UIVideoDialogView" }
    Rectangle {
        Layout.preferredWidth: 720
        Layout.preferredHeight: 405
        radius: 16
        color: Theme.board

        Sprite { id: m_VP; anchors.fill: parent; radius: 16; Script { type: "VideoPlayer" } }
        Spinner { id: m_loading; anchors.centerIn: parent }
        VBox {
            id: m_failure

            anchors.centerIn: parent
            align: Qt.AlignHCenter
            visible: false

            Sprite { sprite: "🎬"; size: 88 }
            Label { textKey: "VideoUnavailable"; color: "white" }
        }
    }
    Button { textKey: "VideoPlayAgain"; primary: true; action: "OnClickPlay" }
}
