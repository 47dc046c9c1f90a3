import Kit
import "../../Widgets"

// For a `BaseBuyPvePropsView`, whose script sets `_title: titleBanner`. The `row` is a `GoodsOffer` with a script.
Dialog {
    property alias row: _goodsList.row

    title: " "

    Sprite { id: _image; size: 110 }
    Label { id: _description; wrap: true }
    Row { id: _goodsList; Layout.alignment: Qt.AlignHCenter; spacing: 20; property Component row }
    PropCountLabel { props: "PassCoinProps"; icon: "SpriteAtlas/Props/PassCoin" }
}
