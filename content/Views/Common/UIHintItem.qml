import Kit

Item {
    Script { type: "UIHintItem" }
    Rectangle {
        anchors.centerIn: parent
        width: m_TextUI.width + 64
        height: m_TextUI.height + 26
        radius: 28
        color: "#ee302860"
        border { width: 2; color: "#55ffffff" }

        Label {
            id: m_TextUI

            anchors.centerIn: parent
            width: Math.min(implicitWidth, 820)
            size: 22
            color: "white"
            wrap: true
            centered: true
            maximumLineCount: 2
        }
    }
}
