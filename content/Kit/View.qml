import Kit

// The root of a view that is neither a `Screen` nor a `Dialog`. It fills its layer, and fades in and out.
Item {
    id: view

    property string formType: "NormalUp"  // the layer that it opens in
    property bool freezesInput: true      // while it fades

    anchors.fill: parent

    Script {
        type: "UITweenedCtrler"
        set: ({ m_bFreeze: view.freezesInput, _inAimArg: { Ease: "OutQuad", Duration: 0.18 }, _outAimArg: { Ease: "InQuad", Duration: 0.12 } })
    }
    Script { type: "UICanvasGroupFadeTweened"; set: ({ SetObjectActive: false }) }
}
