import Kit
import "Pieces"

Dialog {
    titleKey: "PveTimeIsUp"
    closeAction: ""

    Script { type: "UIPVEBuyRebornDialogView" }
    Label { id: score; color: Theme.muted }
    HBox {
        Sprite { sprite: "⏰"; size: 96 }
        Label { id: addPower; size: 64; color: Theme.green }
        Label { textKey: "PveSeconds"; role: Label.Heading; color: Theme.green }
    }
    HBox {
        Label { textKey: "PveReviveQuestion" }
        Label { id: countdown; color: Theme.red }
    }
    HBox {
        spacing: 16

        Button { id: _watchAdButton; implicitWidth: 250; icon: "🎬"; textKey: "Free"; action: "OnClickWatchAd" }
        PriceButton { id: _buyRebornButton; primary: true; captionKey: "PvePlayOn"; action: "OnClickBuy" }
        Button { id: _vipFreeBuyRebornButton; implicitWidth: 250; primary: true; icon: "👑"; textKey: "Free"; action: "OnClickBuy" }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 60

        HBox {
            id: _buttonGroup

            anchors.centerIn: parent
            spacing: 16

            PriceButton { id: _buyVipButton; color: Theme.violet; captionKey: "VIP"; action: "OnClickBuyVip" }
            Button { objectName: "giveUp"; small: true; color: Theme.row; textKey: "PveGiveUp"; action: "OnClickGiveUpBuy" }
        }
    }
}
