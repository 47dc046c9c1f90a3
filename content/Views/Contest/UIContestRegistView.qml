import Kit

Dialog {
    title: " "  // the contest's name
    formType: "NormalUp"

    Script { type: "UIContestRegistView"; set: ({ m_labName: titleBanner, m_TimerInterval: 2000 }) }
    VBox { id: m_AwardItems; Layout.fillWidth: true; property Component row: ContestAwardItem {} }
    ProgressBar { id: m_places; Layout.fillWidth: true }
    Label { id: m_labCount }
    HBox {
        id: m_pnlCountDown

        Layout.fillWidth: false
        visible: false

        Sprite { sprite: "⏰"; size: 36 }
        Label { id: m_labCountDown; role: Label.Heading; color: Theme.orange }
    }
    Button { id: m_labBtn; Layout.preferredWidth: 240; primary: true; action: "OnClickRegist" }
}
