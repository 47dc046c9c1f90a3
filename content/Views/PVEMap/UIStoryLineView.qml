import Kit

View {
    id: story

    property int speakerPos  // 0 for nobody, 1 left, 2 right

    Script { type: "UIStoryLineView" }
    Scrim { objectName: "next"; action: "OnClickPlayNext" }
    Fit {
        Sprite { id: _storyLineBgp; anchors { centerIn: parent; verticalCenterOffset: -110 } size: 280 }
        Slab {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            width: 960
            height: 180
            radius: 32
            lip: 10

            Row {
                x: story.speakerPos === 2 ? parent.width - width - 40 : 40
                anchors { bottom: parent.top; bottomMargin: -20 }
                visible: story.speakerPos !== 0
                layoutDirection: story.speakerPos === 2 ? Qt.RightToLeft : Qt.LeftToRight
                spacing: 16

                Sprite { id: _speakerPortrait; size: 150 }
                Tag { id: _speakerNickname; anchors.bottom: parent.bottom; size: 28 }
            }
            // On the card, across from the speaker, so that they cover nothing of the screen beneath.
            HBox {
                objectName: "controls"
                x: story.speakerPos === 2 ? 40 : parent.width - width - 40
                anchors { bottom: parent.top; bottomMargin: -22 }

                Tab { id: _autoSpeakBtn; textKey: "StoryAuto"; action: "OnClickAutoPlay" }
                Button { objectName: "skip"; small: true; textKey: "StorySkip"; action: "OnClickSkip" }
            }
            Label {
                id: _writerEffect

                anchors { fill: parent; margins: 40; bottomMargin: 16 }
                role: Label.Strong
                wrap: true

                Script { type: "WriterEffect" }
            }
            Glyph { anchors { right: parent.right; bottom: parent.bottom; margins: 22 } sign: Glyph.Next; size: 24; color: Theme.orange }
        }
    }
}
