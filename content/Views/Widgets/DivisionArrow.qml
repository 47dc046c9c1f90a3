import Kit

Row {
    id: arrow

    property bool rose: true

    spacing: 4

    Script { type: "DivisionArrow" }
    Glyph { anchors.verticalCenter: parent.verticalCenter; sign: arrow.rose ? Glyph.Up : Glyph.Down; size: 16; color: m_Text.color }
    Label { id: m_Text; color: arrow.rose ? Theme.green : Theme.red }
}
