import Kit
import "../Common"
import "../Widgets"

Dialog {
    id: preview

    property int stars
    property bool teaching

    formType: "NormalUp"
    title: " "
    panelWidth: 860

    Script { type: "UIPveLevelAwardPreviewView"; set: ({ _title: preview.titleBanner }) }
    Stars { Layout.alignment: Qt.AlignHCenter; size: 56; earned: preview.stars }
    Label { id: _description; wrap: true }
    HBox {
        spacing: 40

        VBox {
            Layout.alignment: Qt.AlignTop

            Label { textKey: preview.teaching ? "PveTeachingTips" : "PveBoosters"; color: Theme.muted }
            Row { id: _propsList; spacing: Theme.gap; property Component row: Booster {} }
        }
        VBox {
            Layout.alignment: Qt.AlignTop
            visible: !preview.teaching

            Label { textKey: "PveDrops"; color: Theme.muted }
            Row { id: _awardList; spacing: Theme.gap; property Component row: DropItem {} }
        }
    }
    HBox {
        Layout.topMargin: Theme.gap
        Layout.preferredHeight: 60
        spacing: 32

        AdOffer { id: _fixedAdPnl; remark: 3 }
        AdOffer { id: _randomPropsAdBtn; remark: 4 }
        Item {
            implicitWidth: 240
            implicitHeight: 60

            Button { id: _normalStartGameBtn; anchors.fill: parent; primary: true; textKey: "Start"; action: "OnClickStartFight" }
            Sprite {
                id: _normalStartGameBtnFinger

                anchors.verticalCenter: parent.verticalCenter
                size: 56
                sprite: "👈"

                IdleMotion { id: _motion; shown: _normalStartGameBtnFinger.visible; round: 900 }
                SequentialAnimation on x {
                    running: _motion.running
                    loops: Animation.Infinite

                    NumberAnimation { from: 236; to: 256; duration: 450; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 256; to: 236; duration: 450; easing.type: Easing.InOutSine }
                }
            }
        }
    }
    UIBubbleHint { id: _bubbleHint; parent: preview }
}
