import Kit
import "../Widgets"

Dialog {
    titleKey: "FirstPayTitle"
    panelWidth: 1060
    align: Qt.AlignHCenter

    Script { type: "UIFirstPayView" }
    Label { textKey: "FirstPayHint"; color: Theme.muted }
    Row {
        id: m_ItemRoot

        property string row: "Views/VIP/PFBVIPFirstPayItem"

        Layout.alignment: Qt.AlignHCenter
        spacing: 4
    }
    HBox {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.margin

        Sprite { sprite: "SpriteAtlas/VIP/Badge2"; size: 48 }
        Label { id: m_labName; role: Label.Heading }
        Label { id: m_labCountDown; color: Theme.red }
    }
    Button { objectName: "buy"; primary: true; textKey: "Buy"; action: "OnClickBuy" }
}
