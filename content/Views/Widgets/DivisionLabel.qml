import Kit

Label {
    id: label

    property bool isSelf: false

    Script { type: "DivsionLabel"; set: ({ m_bIsSelf: label.isSelf }) }
}
