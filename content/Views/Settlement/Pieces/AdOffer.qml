import Kit

Button {
    objectName: "offer"
    visible: false
    icon: "📺"
    color: Theme.green
    action: "OnClickWatchAd"

    Script { type: "SettleOffer" }
}
