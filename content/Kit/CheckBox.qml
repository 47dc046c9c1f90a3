import Kit

Toggle {
    id: toggle

    property bool round: false  // for one of several choices

    implicitWidth: caption.x + caption.implicitWidth
    implicitHeight: 44
    opacity: interactable ? 1 : 0.5

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        radius: toggle.round ? 16 : 10
        scale: toggle.pressed ? 0.9 : 1
        color: toggle.checked ? Theme.green : "white"
        border { width: toggle.checked ? 0 : 3; color: toggle.hovered ? Theme.blue : Theme.lip }

        Glyph { anchors.centerIn: parent; visible: toggle.checked; sign: Glyph.Check; size: 17 }
    }
    Label { id: caption; x: 42; width: toggle.width - x; height: toggle.height; text: toggle.text }
}
