import Kit

// A round button with a drawn sign.
Button {
    id: button

    property real size: 56
    property alias sign: glyph.sign

    implicitWidth: size
    implicitHeight: size + (small ? 4 : 6)
    small: size < 48
    radius: size / 2
    color: sign === Glyph.Cross ? Theme.red : sign === Glyph.Plus ? Theme.green : Theme.blue

    Glyph { id: glyph; anchors.centerIn: parent; size: button.size * 0.42; color: Theme.textOn(button.color) }
}
