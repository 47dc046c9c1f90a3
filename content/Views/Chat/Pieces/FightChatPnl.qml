import Kit
import "../../Widgets"

// The fight's chat, for a bar of the fight view: three buttons, and above them the latest lines in small and what the
// buttons open.
Item {
    id: pnl

    property bool below: false  // whether what the buttons open drops below the bar, for a bar at the top
    // Where the latest lines go: beside the buttons, in the bar, or else over them, where the screen keeps room for them.
    property bool linesBeside: false
    property int lines: 2

    implicitWidth: bar.implicitWidth + (linesBeside ? Theme.gap + thumbs.width : 0)
    implicitHeight: 64

    Script {
        type: "FightChatPnl"
        set: ({ chatPhrasesSelector: phrases, emojiPopupFrame: emojis, historyScroll: history, _history: historyRows, emojiToggle: emojiTab, historyToggle: historyTab, phraseToggle: phraseTab, thumbFrame: thumbs })
    }
    Row {
        id: bar

        spacing: Theme.gap
        anchors.verticalCenter: parent.verticalCenter

        Tabs {
            allowSwitchOff: true

            Tab { id: phraseTab; objectName: "phrases"; icon: "💬"; shows: phrasePanel }
            Tab { id: emojiTab; objectName: "emoji"; icon: "😊"; shows: emojis }
            Tab { id: historyTab; objectName: "history"; icon: "📜"; shows: historyPanel }
        }
    }
    // The latest lines, never over the board; what the buttons open covers them.
    Item {
        id: thumbs

        readonly property bool keptClear: true  // of what lies over every view, as the broadcast bar, to the frame's end

        x: pnl.linesBeside ? bar.implicitWidth + Theme.gap : pnl.width - width
        y: pnl.linesBeside ? (pnl.height - height) / 2 : -height - Theme.gap / 2
        width: pnl.linesBeside ? 220 : 240
        height: 4 + 20 * pnl.lines

        Script { type: "FightChatThumbFrame"; set: ({ messageList: fightLines, hint: fightHint }) }
        Rectangle { anchors.fill: parent; radius: 14; color: Theme.glass }
        Column {
            id: fightLines

            property string row: "Views/Chat/ThumbChatMessageItem"

            x: 10
            width: parent.width - 20
            anchors.verticalCenter: parent.verticalCenter

            Script { type: "ThumbChatMessageList"; set: ({ limits: pnl.lines, flags: 16, rows: fightLines, showMsgTypeMark: false }) }
        }
        Label { id: fightHint; x: 10; width: parent.width - 20; anchors.verticalCenter: parent.verticalCenter; textKey: "ChatFightHint"; size: 16; color: "white" }
    }
    Panel {
        id: phrasePanel

        x: pnl.width - width
        y: pnl.below ? pnl.height + Theme.gap : -height - Theme.gap
        width: 300
        height: 320
        color: "white"
        visible: false

        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true

            VBox {
                id: phrases

                property string row: "Views/Chat/ChatPhraseItem"

                width: parent.width
                spacing: Theme.gap

                Script { type: "ChatPhrasesSelector"; set: ({ scrollList: phrases }) }
            }
        }
    }
    EmojiPicker { id: emojis; x: pnl.width - width; y: pnl.below ? pnl.height + Theme.gap : -height - Theme.gap; visible: false }
    Panel {
        id: historyPanel

        x: pnl.width - width
        y: pnl.below ? pnl.height + Theme.gap : -height - Theme.gap
        width: 420
        height: 320
        color: "white"
        visible: false

        ScrollView {
            id: history

            Layout.fillWidth: true
            Layout.fillHeight: true

            VBox { id: historyRows; width: parent.width; spacing: 4; property string row: "Views/Chat/FightingChatMsgItem" }
        }
    }
}
