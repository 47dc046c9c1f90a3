import Kit

Dialog {
    id: dialog

    title: " "
    panelWidth: Math.max(520, m_pnlAward.width + 96)
    closeAction: ""

    titleGradient: Theme.shiningTitle
    Script { type: "UIAwardView"; set: ({ m_labTitle: dialog.titleBanner }) }
    Sparkle { parent: dialog.panel; anchors { fill: parent; margins: -150 } z: -1; count: 24; starSize: 44 }
    Grid {
        id: m_pnlAward

        property string row: "Views/Award/PFBAwardItemBig"

        // As wide as its shown cells: a short row keeps no room for a cell after its last, and stays in the middle. The
        // cells pooled away after a longer row still lie where they stood, so the children's rectangle would keep its
        // width, and a column with no cell would keep its spacing.
        Layout.preferredWidth: implicitWidth
        Layout.topMargin: Theme.gap
        columns: Math.max(1, Math.min(6, visibleChildren.length))
        spacing: 24
    }
    BigAwardItem { id: m_BigAwardItem; visible: false; enabled: false }
    Button { id: m_buttonText; primary: true; action: "OnClickClose" }
}
