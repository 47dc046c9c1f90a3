import Kit

Dialog {
    visible: false
    scrim.visible: false
    closeAction: "OnClickBack"
    panelWidth: 600
}
