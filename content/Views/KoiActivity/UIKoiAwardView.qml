import Kit

Dialog {
    titleKey: "GetAward"
    panelWidth: 520
    closesOnScrim: true

    Script { type: "UIKoiAwardView" }
    Item {
        implicitWidth: 200
        implicitHeight: 170

        Glow { anchors.centerIn: parent; rays: true }
        Sprite { anchors.centerIn: parent; sprite: "💎"; size: 120 }
    }
    Label { textKey: "KoiYouWon"; color: Theme.muted }
    Label { id: m_Amount; role: Label.Title; color: Theme.violet }
    Button { objectName: "ok"; primary: true; textKey: "Confirm"; action: "OnClickClose" }
}
