import Kit

// A titled panel over a scrim. Its children form a centred column, and set its height unless `panelHeight` does.
Item {
    id: dialog

    default property alias content: body.data
    property string formType: "PopUp"  // the layer that it opens in
    property alias titleKey: banner.textKey
    property alias title: banner.text
    property real panelWidth: 640
    property real panelHeight: body.implicitHeight + body.anchors.topMargin + body.anchors.bottomMargin + slab.lip
    property alias spacing: body.spacing
    property alias align: body.align
    property string closeAction: "OnClickClose"  // empty for a dialog without a close button
    property bool closesOnScrim: false
    property bool covered: false  // under another dialog: only its scrim shows, beneath that dialog's
    readonly property alias scrim: shade
    readonly property alias panel: frame
    readonly property alias titleBanner: banner
    property alias titleGradient: banner.gradient
    readonly property alias closeButton: close

    anchors.fill: parent

    Script {
        type: "UITweenedCtrler"
        set: ({ _actions: [frame], _inAimArg: { Duration: 0.25 }, _outAimArg: { Ease: "InQuad", Duration: 0.12 } })
    }
    Script { type: "UICanvasGroupFadeTweened"; set: ({ SetObjectActive: false }) }
    Scrim { id: shade; action: dialog.closesOnScrim ? dialog.closeAction : "" }
    Fit {
        visible: !dialog.covered
        minimumWidth: dialog.panelWidth + 2 * Theme.margin

        PointerArea {
            id: frame

            anchors { centerIn: parent; verticalCenterOffset: banner.text ? 14 : 0 }
            width: dialog.panelWidth
            height: Math.min(dialog.panelHeight, 620)

            Script { type: "UIScaleTweened"; set: ({ SetObjectActive: false, _outEndScale: 0.9 }) }
            Slab {
                id: slab

                anchors.fill: parent
                radius: 32
                lip: 10

                VBox {
                    id: body

                    anchors { fill: parent; margins: 32; topMargin: banner.text ? 58 : 32; bottomMargin: 28 }
                    align: Qt.AlignHCenter
                    spacing: 2 * Theme.gap
                }
            }
            Banner {
                id: banner

                objectName: "title"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -34
                width: Math.min(implicitWidth, frame.width - 120)
                visible: text !== ""
            }
            RoundButton { id: close; objectName: "close"; x: frame.width - 42; y: -18; visible: action !== ""; action: dialog.closeAction }
        }
    }
}
