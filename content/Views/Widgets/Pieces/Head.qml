import Kit

Clickable {
    id: head

    property real size: 72
    property bool isSelf: false
    property bool canClick: false

    implicitWidth: size
    implicitHeight: size
    enabled: canClick
    action: "OnClick"

    Rectangle { anchors { fill: parent; margins: head.width * 0.06 } radius: width / 2; color: "#ffe9b8" }
    Sprite { id: systemHeadIcon; anchors.centerIn: parent; size: head.width * 0.6 }
    Sprite { id: customHeadIcon; anchors.centerIn: parent; visible: false; size: head.width * 0.86; radius: width / 2 }
    Sprite { id: headFrame; anchors.fill: parent }
    Sprite { id: headDisguise; anchors.fill: parent; visible: false }
}
