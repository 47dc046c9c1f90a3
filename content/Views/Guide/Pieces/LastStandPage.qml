import Kit

// One page of the last-stand walk-through: it fades in, and shows its buttons a moment later.
Item {
    id: page

    property alias picture: art.sprite
    property alias titleKey: title.textKey
    property alias textKey: body.textKey
    property bool closing: false  // the last page, whose button ends the walk-through

    anchors.fill: parent
    visible: false

    Script { type: "UITweenedCtrler"; set: ({ m_bFreeze: false, _inAimArg: { Ease: "OutQuad", Duration: 0.25 }, _outAimArg: { Ease: "InQuad", Duration: 0.15 } }) }
    Script { type: "UICanvasGroupFadeTweened"; set: ({ SetObjectActive: false }) }
    Script { type: "UILastStandGuideStep"; set: ({ m_TweenedCtrler: page, m_NextBtn: next, m_SkipBtn: skip, m_ShowSkipInveral: 400, m_ShowNextInveral: 800 }) }
    Slab {
        anchors.centerIn: parent
        width: 640
        height: 420

        VBox {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap * 2

            Sprite { id: art; Layout.alignment: Qt.AlignHCenter; size: 120 }
            Label { id: title; Layout.alignment: Qt.AlignHCenter; role: Label.Heading }
            Label { id: body; Layout.fillWidth: true; wrap: true; centered: true }
            Spacer {}
            HBox {
                Layout.alignment: Qt.AlignHCenter

                Button { id: skip; visible: false; small: true; textKey: "GuideSkip"; action: "OnClickSkip" }
                Button { id: next; visible: false; primary: true; textKey: page.closing ? "LastStandGuideDone" : "LastStandGuideNext"; action: page.closing ? "DoClose" : "OnClickNext" }
            }
        }
    }
}
