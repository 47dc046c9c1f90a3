import Kit

Dialog {
    titleKey: "GoodsInfoTitle"
    panelWidth: 520
    closesOnScrim: true

    Script { type: "UIGoodsInfoView" }
    PFBGoodPreview2D { id: m_GP; Layout.fillWidth: true }
}
