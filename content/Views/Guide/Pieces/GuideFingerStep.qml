import Kit

// A guide of one click, for a screen's layout: it covers the screen but for the control, points at it, and is done
// once the control is clicked.
//
//   GuideFingerStep { guide: "Guide_Shop"; clickRect: buy; speakerPos: title }
Item {
    id: step

    property string guide
    property Item clickRect: null
    property Item speakerPos: null

    anchors.fill: parent

    Script {
        type: "UIGuideFingerStep"
        set: ({ _guideName: step.guide, _clickRectTransform: step.clickRect, _speakerPosTransform: step.speakerPos, _speakerImg: speaker.portrait, _bubble: speaker.bubble, _guideText: speaker.text, _speakerRectTransform: speaker })
    }
    GuideMask { id: m_Mask; effect: _clickEffect; strength: 0.5 }
    Item {
        id: _content

        anchors.fill: parent

        Sprite { id: _bigImage; anchors.centerIn: parent; size: 320 }
        GuideFinger { id: _clickEffect }
        GuideSpeaker { id: speaker }
    }
}
