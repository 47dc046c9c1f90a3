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
}
