import Kit

Item {
    implicitWidth: 200
    implicitHeight: 42

    Script { type: "PVPHonorDropDownList" }
    Dropdown { id: _honorsList; anchors.fill: parent }
    Tag { id: _honorCount; x: parent.width - 16; y: -6; visible: text !== ""; color: Theme.orange }
}
