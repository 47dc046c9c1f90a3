import Kit

View {
    formType: "Top"

    Script { type: "UILoadingSceneView" }
    Backdrop {}
    Panel {
        anchors.centerIn: parent
        align: Qt.AlignHCenter
        spacing: 2 * Theme.gap
        padding: 32

        Spinner { color: Theme.violet }
        ProgressBar { id: _progress; Layout.preferredWidth: 480; Layout.preferredHeight: 22 }
    }
}
