import Kit
import "../Settlement/Pieces"

ResultScreen {
    id: pass

    property int drops  // how many the level has dropped

    data: Script { type: "UIPVEPassLevelV2View"; set: ({ _stars: [star0, star1, star2] }) }
    Banner { anchors.horizontalCenter: parent.horizontalCenter; textKey: "PvePassed" }
    Glow { anchors.centerIn: starRow; width: 620; height: 380; rays: true }
    Row {
        id: starRow

        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        spacing: 12

        Item {
            width: 150
            height: 150
            y: 24

            Sprite { anchors.centerIn: parent; sprite: "⭐"; size: 130; grey: true; opacity: 0.35 }
            Sprite {
                id: star0
                anchors.centerIn: parent
                sprite: "⭐"
                size: 130

                NumberAnimation on scale { running: star0.visible; from: 2.2; to: 1; duration: 450; easing.type: Easing.OutBack }
            }
        }

        Item {
            width: 150
            height: 150
            y: 0

            Sprite { anchors.centerIn: parent; sprite: "⭐"; size: 130; grey: true; opacity: 0.35 }
            Sprite {
                id: star1
                anchors.centerIn: parent
                sprite: "⭐"
                size: 130

                NumberAnimation on scale { running: star1.visible; from: 2.2; to: 1; duration: 450; easing.type: Easing.OutBack }
            }
        }

        Item {
            width: 150
            height: 150
            y: 24

            Sprite { anchors.centerIn: parent; sprite: "⭐"; size: 130; grey: true; opacity: 0.35 }
            Sprite {
                id: star2
                anchors.centerIn: parent
                sprite: "⭐"
                size: 130

                NumberAnimation on scale { running: star2.visible; from: 2.2; to: 1; duration: 450; easing.type: Easing.OutBack }
            }
        }
    }
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        width: 760
        height: 200

        Label { textKey: pass.drops > 0 ? "PveFound" : "PveFoundNothing"; color: Theme.muted; Layout.alignment: Qt.AlignHCenter }
        Row { id: _awardList; Layout.alignment: Qt.AlignHCenter; spacing: Theme.gap; property Component row: PveDropAwardItem {} }
    }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 760
        height: 128

        HBox {
            id: _normalBtns

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 24

            Button { objectName: "map"; textKey: "PveBackToMap"; action: "OnClickClose" }
            Button { objectName: "next"; textKey: "PveNextLevel"; primary: true; implicitWidth: 280; action: "OnClickNextLevel" }
        }
        VBox {
            id: _adBtns

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            visible: false
            spacing: Theme.gap

            Script { type: "SettleOffer" }
            Button { objectName: "double"; icon: "📺"; textKey: "ResultDouble"; color: Theme.green; implicitWidth: 320; Layout.alignment: Qt.AlignHCenter; action: "OnClickWatchAd" }
            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 320
                implicitHeight: 44

                Button { id: _nextLevelTextBtn; objectName: "nextText"; anchors.fill: parent; small: true; color: Theme.paper; textKey: "PveNoThanks"; action: "OnClickNextLevel" }
            }
        }
    }
}
