import Kit
import "../Widgets"

// A member standing with the family.
Column {
    property alias portrait: figure
    property alias name: slotName

    spacing: 2

    RolePortrait { id: figure; size: 100; idle: false; anchors.horizontalCenter: parent.horizontalCenter }
    Label { id: slotName; width: 104; role: Label.Caption; centered: true; shrink: true; horizontalAlignment: Text.AlignHCenter }
}
