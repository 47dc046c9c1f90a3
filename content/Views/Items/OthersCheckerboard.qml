import Kit
import "../Fight/Pieces"

// A small board on a card of its own, which can be clicked.
SmallBoard {
    id: card
    implicitWidth: 240
    implicitHeight: 150
    picture.anchors { margins: 12; topMargin: 34 }

    Slab { z: -1; anchors.fill: parent; lip: 4 }
    HBox {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14; topMargin: 8 }

        Label { Layout.fillWidth: true; text: card.nickname; size: 18 }
        Label { text: card.rank; role: Label.Caption }
    }
    PointerArea { anchors.fill: parent; action: "OnClickBoard" }
}
