import Kit
import "../../Portal"

Clickable {
    id: head

    property real size: 72
    property bool isSelf: false
    property bool canClick: false

    implicitWidth: size
    implicitHeight: size
    enabled: canClick
    action: "OnClick"

    // The disc is the button's shape: a press beside it, in a corner, goes to what lies below.
    Sprite { anchors { fill: parent; margins: head.width * 0.06 } sprite: "Art/Heads/Disc.svg"; Script { type: "UIButtonEx" } }
    Sprite { id: systemHeadIcon; anchors.centerIn: parent; size: head.width * 0.6 }
    Sprite { id: customHeadIcon; anchors.centerIn: parent; visible: false; size: head.width * 0.86; radius: width / 2 }
    Sprite { id: headFrame; anchors.fill: parent }
    Sprite { id: headDisguise; anchors.fill: parent; visible: false }
    TavixGameVip { id: _tavixGameVip; anchors { right: parent.right; bottom: parent.bottom } size: head.width * 0.34 }
}
