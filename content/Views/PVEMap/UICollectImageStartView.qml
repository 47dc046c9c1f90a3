import Kit

Dialog {
    formType: "NormalUp"
    titleKey: "PveAlbum"
    panelWidth: 520

    Script { type: "UICollectImageStartView" }
    Sprite { sprite: "📖"; size: 140 }
    Label { textKey: "PveAlbumHint"; wrap: true }
    Button { objectName: "open"; primary: true; textKey: "PveAlbumOpen"; action: "OnClickStart" }
}
