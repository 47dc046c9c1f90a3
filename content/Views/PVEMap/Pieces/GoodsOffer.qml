import Kit
import "../../Widgets"

Rectangle {
    width: 190
    height: 160
    radius: 22
    color: Theme.row

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        spacing: 4

        Sprite { id: _icon; size: 60 }
        Label { height: 60; text: "×"; role: Label.Heading }
        Label { id: _count; height: 60; role: Label.Heading }
    }
    Button {
        objectName: "buy"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
        height: 52
        color: Theme.green
        action: "OnClickBuy"

        HBox {
            anchors.centerIn: parent

            CurrencyIcon { id: _currencyIcon }
            Label { id: _cost; role: Label.Strong; color: "white" }
        }
    }
}
