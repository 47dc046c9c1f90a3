import Kit
import "Pieces"

ResultScreen {
    data: Script { type: "UILastStandRankTop3View"; set: ({ _top: [first, second, third] }) }
    Banner { anchors.horizontalCenter: parent.horizontalCenter; textKey: "ResultTopThree" }
    Item {
        width: parent.width
        height: 594

        TopPlayer { id: second; place: 2; x: 70 }
        TopPlayer { id: first; place: 1; x: 446 }
        TopPlayer { id: third; place: 3; x: 822 }
    }
    ContinueButton { action: "OnClickClose" }
}
