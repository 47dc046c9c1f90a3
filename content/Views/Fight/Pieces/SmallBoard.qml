import Kit

// Another player's board, without a frame.
Item {
    property int remaining
    property int maxCombo
    property string nickname
    property string rank
    property alias picture: mosaic

    Script {
        type: "OthersCellCheckerboard"
        set: ({ cellCtrller: null, effectLayer: null, comboBadge: null, sightBlockMask: null, jinshouCountDown: null, pieceSelectorBubble: null })
    }
    Mosaic { id: mosaic; anchors.fill: parent }
    // A combo rises from the middle of the picture and stays on it, clear of the name and the bar above it: rising out
    // of it, it lay over the end of the name, where a name's right-to-left letters stand.
    Item {
        id: floatingText
        anchors.centerIn: mosaic

        Script { type: "FloatingText"; set: ({ resPath: "Art/Effect/PFB/FloatingText", offset: [0, 24], duration: 0.8 }) }
    }
}
