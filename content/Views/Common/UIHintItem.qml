import Kit

Item {
    id: toast
    property real widest: 884  // of its panel, which a room for toasts narrows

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
            width: Math.min(implicitWidth, toast.widest - 64)
            size: 22
            color: "white"
            wrap: true
            centered: true
            maximumLineCount: 3  // beside a race's board, the room for toasts is narrow
        }
    }
}
