import Kit

Button {
    id: offer

    property int remark  // an `AdRemark`

    implicitWidth: 280
    visible: false
    icon: "🎬"
    textKey: "PveAdBooster"
    action: "OnClickWatchAd"

    Script { type: "PVEAdPropsPnl"; set: ({ _adRemark: offer.remark }) }
    Sprite { id: _propsIcon; x: parent.width - 30; y: -18; size: 44 }
}
