import Kit

// Where the skills of one kind appear in a last stand.
Item {
    property alias textKey: caption.textKey
    property alias buttons: row
    property alias flash: effect
    width: Math.max(80, row.width)
    height: 80

    Rectangle { width: 80; height: 80; radius: 18; color: Theme.glass; Label { id: caption; anchors.centerIn: parent; size: 16; color: "white" } }
    Row { id: row; spacing: 8 }
    Pop { id: effect; x: -40; y: -40; width: 160; height: 160; visible: false; Script { type: "LastStandGetPropsEffect" } }
}
