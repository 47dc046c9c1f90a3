import Kit

Label {
    id: label

    property bool isSelf: false

    Script { type: "ScoreLevelLabel"; set: ({ m_bIsSelf: label.isSelf }) }
}
