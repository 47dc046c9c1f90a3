import Kit

// One notice on the broadcast bar. Its script moves it from the right end to the left.
Item {
    width: _textUI.implicitWidth
    height: parent ? parent.height : 48

    Script { type: "UIGameNoticeItem"; set: ({ speed: 140 }) }
    Label { id: _textUI; anchors.verticalCenter: parent.verticalCenter; size: 20; color: "white" }
}
