import Kit

View {
    formType: "Top"

    Script { type: "UIWaitingView" }
    PointerArea { anchors.fill: parent }
    Rectangle {
        id: m_Effect

        anchors.fill: parent
        color: Qt.alpha(Theme.scrim, 0.35)

        // Most answers come before it shows, so that they cause no flicker.
        SequentialAnimation on opacity {
            running: m_Effect.visible

            NumberAnimation { from: 0; to: 0; duration: 250 }
            NumberAnimation { from: 0; to: 1; duration: 200 }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 132
            height: 132
            radius: 32
            color: Theme.glass

            Spinner { anchors.centerIn: parent }
        }
    }
}
