import Kit

// How far the player's place moved since this device last showed it.
Row {
    id: arrow

    property bool rose: true

    spacing: 2

    Script { type: "DivisionArrow"; set: ({ m_Arrows: ["Art/Standing/PlaceDown.svg", "Art/Standing/PlaceUp.svg"] }) }
    Sprite { id: m_Arrow; anchors.verticalCenter: parent.verticalCenter; size: 12 }
    Label { id: m_Text; role: Label.Caption; color: arrow.rose ? Theme.green : Theme.red }
}
