import Kit

Dialog {
    titleKey: "FreeAwardTitle"
    panelWidth: 520

    Script { type: "UIAdTakeFreePointView" }
    Item {
        implicitWidth: 190
        implicitHeight: 160

        Glow { anchors.centerIn: parent; rays: true }
        Sprite { id: _awardIcon; anchors.centerIn: parent; size: 112 }
    }
    Label { id: _awardDisplayText; wrap: true }
    Button { id: _adBtn; textKey: "FreeAwardWatch"; icon: "🎬"; primary: true; action: "OnClickWatchAd" }
    Button { objectName: "shop"; textKey: "ShopTitle"; icon: "🛒"; action: "OnClick"; Script { type: "ShopEntrance"; set: ({ m_closeOwnView: true }) } }
}
