import Kit

Dialog {
    titleKey: "ChooseAwardTitle"
    titleGradient: Theme.shiningTitle
    panelWidth: Math.max(520, m_Items.width + 96)

    Script { type: "UIBigAwardView" }
    ToggleGroup {
        implicitWidth: m_Items.width
        implicitHeight: m_Items.height

        Row { id: m_Items; property Component row: BigAwardItem {} spacing: 2 * Theme.gap }
    }
    Button { id: m_btnOk; textKey: "TakeIt"; primary: true; action: "OnClickOK" }
}
