import Kit
import "Pieces"

// One step of the tutorial, over every other screen.
View {
    formType: "Guide"
    freezesInput: false

    Script { type: "UIGuideView"; set: ({ _speakerOffset: 150, _nextStepHintDelaySeconds: 2 }) }
    GuideMask { id: m_Mask; effect: _clickEffect }
    Item {
        id: _content

        anchors.fill: parent

        Sprite { id: _bigImage; anchors.centerIn: parent; size: 320 }
        Item {
            id: _clickEffect

            width: 120
            height: 120

            Rectangle {
                id: ring

                anchors.centerIn: parent
                width: 96
                height: 96
                radius: 48
                color: "transparent"
                border { width: 6; color: Theme.highlight }

                IdleMotion { id: ringMotion; shown: _clickEffect.visible; round: 900 }
                SequentialAnimation on scale {
                    running: ringMotion.running
                    loops: Animation.Infinite

                    NumberAnimation { from: 0.9; to: 1.15; duration: 450; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 1.15; to: 0.9; duration: 450; easing.type: Easing.InOutSine }
                }
            }
            Sprite { x: 64; y: 60; size: 56; sprite: "👆" }
        }
        Item {
            id: _speakerRectTransform

            property bool flipped: false

            width: 456
            height: 170

            Sprite {
                id: _speakerImg

                x: _speakerRectTransform.flipped ? parent.width - width : 0
                anchors.bottom: parent.bottom
                size: 140
            }
            Slab {
                id: _bubble

                x: _speakerRectTransform.flipped ? 0 : 146
                anchors.verticalCenter: parent.verticalCenter
                width: 310
                height: Math.max(96, _guideText.implicitHeight + 48)

                Label {
                    id: _guideText

                    anchors { fill: parent; margins: Theme.gap * 2 }
                    verticalAlignment: Text.AlignVCenter
                    wrap: true
                    role: Label.Strong
                }
            }
        }
    }
    // Only looks: a tap on it is a tap on the shade.
    Rectangle {
        id: _nextStepHint

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: hint.implicitWidth + 48
        height: 44
        radius: 22
        color: Theme.glass

        Label { id: hint; anchors.centerIn: parent; textKey: "GuideTapToGoOn"; color: "white" }
    }
    Button {
        id: _btnSkip

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        textKey: "GuideSkip"
        action: "OnClickSkipGuide"
    }
}
