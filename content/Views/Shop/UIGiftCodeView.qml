import Kit

Dialog {
    titleKey: "GiftCodeTitle"
    panelWidth: 540

    Script { type: "UIGiftCodeView" }
    Sprite { size: 96; sprite: "🎁" }
    TextField { id: m_Code; Layout.fillWidth: true; limit: 32; placeholderKey: "GiftCodeHint"; submitAction: "OnClickUse" }
    Button { objectName: "redeem"; textKey: "GiftCodeRedeem"; primary: true; action: "OnClickUse" }
}
