import Kit

// A dot on its parent while missions or chests of its kind wait to be claimed, with their number.
Item {
    property string kind: "mhtAll"

    anchors.fill: parent

    Script { type: "UIMissionHint"; set: ({ m_MHT: kind, m_ImgHint: dot, m_Label: count }) }
    RedDot { id: dot; visible: false; Label { id: count; anchors.centerIn: parent; size: 14; color: "white" } }
}
