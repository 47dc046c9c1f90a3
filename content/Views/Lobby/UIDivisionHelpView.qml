import Kit

Dialog {
    titleKey: "DivisionHelpTitle"

    Script { type: "UIBaseView" }
    Label { textKey: "DivisionHelpText"; wrap: true; centered: false; lineHeight: 1.15 }
    Button { textKey: "GotIt"; action: "OnClickClose" }
}
