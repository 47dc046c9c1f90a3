import Kit
import "Pieces"

// One step of the tutorial, over every other screen.
View {
    formType: "Guide"
    freezesInput: false

    Script {
        type: "UIGuideView"
        set: ({ _speakerOffset: 150, _nextStepHintDelaySeconds: 2, _speakerImg: _speakerRectTransform.portrait, _bubble: _speakerRectTransform.bubble, _guideText: _speakerRectTransform.text, _nextStepHint: _speakerRectTransform.tapHint })
    }
    GuideMask { id: m_Mask; effect: _clickEffect }
    Item {
        id: _content

        anchors.fill: parent

        Sprite { id: _bigImage; anchors.centerIn: parent; size: 320 }
        GuideFinger { id: _clickEffect }
        GuideSpeaker { id: _speakerRectTransform }
    }
    Button {
        id: _btnSkip

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        textKey: "GuideSkip"
        action: "OnClickSkipGuide"
    }
}
