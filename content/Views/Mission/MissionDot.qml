import Kit

// A dot on its parent while missions or chests of its kinds wait to be claimed, with their number.
Item {
    property var kinds: ["mhtDay", "mhtWeek", "mhtPVE"]  // what the missions screen lists

    anchors.fill: parent

    Script { type: "UIMissionHint"; set: ({ m_MHT: kinds, m_ImgHint: dot, m_Label: count }) }
    RedDot { id: dot; visible: false; Label { id: count; anchors.centerIn: parent; size: 14; color: "white" } }
}
