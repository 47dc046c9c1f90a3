import Kit

Dialog {
    titleKey: "CardWearTitle"
    panelWidth: 620

    Script { type: "UICardWearView" }
    Label { textKey: "CardWearHint"; color: Theme.muted }
    CardCarryBag { id: m_CarryBag; objectName: "carryBag"; Layout.alignment: Qt.AlignHCenter; mode: 1; suits: false }
}
