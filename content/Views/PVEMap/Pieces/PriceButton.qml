import Kit
import "../../Widgets"

Button {
    id: button

    property alias captionKey: caption.textKey
    property string discount

    implicitWidth: 250

    Script { type: "UIPVEBuyRebornButton" }
    HBox {
        anchors.centerIn: parent

        Label { id: caption; role: Label.Strong; color: "white" }
        CurrencyIcon { id: _currencyIcon }
        Label { id: cost; role: Label.Strong; color: "white" }
    }
    Tag { anchors { right: parent.right; verticalCenter: parent.top } visible: text !== ""; text: button.discount; color: Theme.red }
}
