import Kit

// A whole screen: the backdrop, a bar with the way back and the title, and its children in a column on paper.
Item {
    id: screen

    default property alias content: body.data
    property string formType: "NormalUp"  // the layer that it opens in
    property alias titleKey: heading.textKey
    property alias title: heading.text
    property alias corner: corner.data  // the right end of the bar, for pills and buttons
    property bool paper: true
    property alias spacing: body.spacing
    property alias align: body.align
    property string closeAction: "OnClickClose"  // empty for a screen without a way back
    readonly property alias backdrop: scenery
    readonly property alias panel: frame
    readonly property alias closeButton: back

    anchors.fill: parent

    Script {
        type: "UITweenedCtrler"
        set: ({ _actions: [frame], _inAimArg: { Ease: "OutCubic", Duration: 0.22 }, _outAimArg: { Ease: "InQuad", Duration: 0.12 } })
    }
    Script { type: "UICanvasGroupFadeTweened"; set: ({ SetObjectActive: false }) }
    Backdrop { id: scenery }
    Fit {
        HBox {
            anchors { left: parent.left; right: parent.right; margins: Theme.margin }
            y: 14
            height: 64

            RoundButton { id: back; objectName: "close"; sign: Glyph.Previous; color: Theme.paper; visible: action !== ""; action: screen.closeAction }
            // A crowded corner makes the title smaller rather than cut it.
            Label { id: heading; objectName: "title"; Layout.fillWidth: true; size: 36; shrink: true; color: "white"; shadow: Qt.darker(scenery.sky, 1.5) }
            HBox { id: corner; Layout.fillWidth: false }
        }
        Item {
            id: frame

            anchors { top: parent.top; bottom: parent.bottom; topMargin: 92; bottomMargin: Theme.margin }
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 2 * Theme.margin, 1400)

            Script { type: "UIPositionTweened"; set: ({ SetObjectActive: false, _inStartPos: [0, -40], _outEndPos: [0, -16] }) }
            Slab { id: sheet; visible: screen.paper; anchors.fill: parent; radius: 32; lip: 10 }
            VBox {
                id: body

                anchors { fill: parent; margins: screen.paper ? Theme.margin : 0; bottomMargin: screen.paper ? Theme.margin + sheet.lip : 0 }
                spacing: 2 * Theme.gap
            }
        }
    }
}
