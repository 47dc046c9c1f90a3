import Kit

Dialog {
    panelWidth: 360
    closeAction: ""

    Script { type: "UIDroppedBoxInfoView" }
    Sprite { id: _boxIcon; size: 160 }
    Label { id: _boxDisplayName; role: Label.Heading }
}
