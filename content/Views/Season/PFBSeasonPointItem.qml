import Kit

// A box on the season's way: closed while it is the next to open, open once taken, and the stars still to reach it.
Item {
    id: marker

    implicitWidth: 104
    implicitHeight: 118

    Script { type: "UISeasonPointItem" }
    IconButton {
        id: m_Btn

        objectName: "box"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        size: 76
        icon: "SpriteAtlas/Common/SeasonBox"
        action: "OnClickAward"
    }
    Sprite { id: m_Img; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 } size: 64; sprite: "✅" }
    Rectangle {
        id: m_pnlPower

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        implicitWidth: power.implicitWidth + 16
        implicitHeight: 30
        radius: 15
        color: Theme.violet

        HBox {
            id: power

            anchors.centerIn: parent
            spacing: 2

            Sprite { size: 18; sprite: "SpriteAtlas/Common/SeasonPoint" }
            Label { id: m_labPower; objectName: "power"; role: Label.Caption; color: "white" }
        }
    }
}
