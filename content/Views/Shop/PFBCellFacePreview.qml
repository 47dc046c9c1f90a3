import Kit
import "../Widgets"

// A set of cell faces beside the shop's list: a few of its tiles on a board, with its price on the buy button.
Slab {
    id: panel

    property string cells: ""

    color: Theme.row

    Script { type: "UICellFacePreview"; set: ({ m_NormalPriceColor: "white", m_NotEnoughPriceColor: Theme.highlight }) }
    Column {
        anchors { top: parent.top; topMargin: Theme.margin; left: parent.left; right: parent.right; margins: Theme.margin }
        spacing: Theme.gap

        Sprite { id: m_imgBig; anchors.horizontalCenter: parent.horizontalCenter; size: 72 }
        Label { id: m_labName; width: parent.width; horizontalAlignment: Text.AlignHCenter; role: Label.Heading }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: tiles.width + 2 * Theme.gap * 2
            height: tiles.height + 2 * Theme.gap * 2
            radius: 20
            color: Theme.board

            Grid {
                id: tiles

                anchors.centerIn: parent
                columns: 4
                spacing: 6

                Repeater {
                    model: 8

                    Rectangle {
                        width: 46
                        height: 46
                        radius: 12
                        color: Theme.paper

                        Sprite { anchors.centerIn: parent; size: 34; sprite: panel.cells ? panel.cells + "/Face" + ("0" + (index + 1)).slice(-2) : "" }
                    }
                }
            }
        }
        Label { id: m_labDesc; width: parent.width; wrap: true; horizontalAlignment: Text.AlignHCenter; role: Label.Caption; color: Theme.muted }
    }
    Button {
        id: m_BtnBuy

        objectName: "buy"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        implicitWidth: 220
        primary: true
        action: "OnClickBuyDialog"

        HBox {
            anchors.centerIn: parent

            CurrencyIcon { id: m_CI }
            Label { id: m_labPrice; role: Label.Strong; color: "white" }
        }
    }
}
