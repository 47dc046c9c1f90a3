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
    Item {
        id: floatingText
        anchors.centerIn: parent

        Script { type: "FloatingText"; set: ({ resPath: "Art/Effect/PFB/FloatingText", offset: [0, 40], duration: 0.8 }) }
    }
}
