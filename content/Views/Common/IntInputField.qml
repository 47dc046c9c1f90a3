import Kit

Item {
    implicitWidth: 260
    implicitHeight: 56

    Script { type: "IntInputField" }
    RoundButton { id: m_btnDec; anchors { left: parent.left; verticalCenter: parent.verticalCenter } sign: Glyph.Minus; color: Theme.blue; action: "OnClickDec" }
    TextField { id: m_edtInput; anchors.centerIn: parent; width: parent.width - 136; digitsOnly: true; changeAction: "OnValueChange" }
    RoundButton { id: m_btnInc; anchors { right: parent.right; verticalCenter: parent.verticalCenter } sign: Glyph.Plus; color: Theme.blue; action: "OnClickInc" }
}
