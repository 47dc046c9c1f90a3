import Kit
import "../Pieces"

// A recorded fight: the followed player's board, everyone's small boards at the right, and the props used below them.
View {
    id: view
    property int skillLines: 0

    Script { type: "FightReplayView" }
    Backdrop {}
    Fit {

        TopBar {
            Tag { textKey: "ReplayTitle"; size: 20; color: Theme.violet }
            Pill { id: myTargetPlayerNickname; implicitWidth: 260; icon: "👀" }
            Spacer {}
            RoundButton { objectName: "slower"; size: 44; sign: Glyph.Minus; action: "OnClickDecSpeed" }
            Pill { id: playMultiple; implicitWidth: 110; icon: "⏩" }
            RoundButton { objectName: "faster"; size: 44; sign: Glyph.Plus; action: "OnClickIncSpeed" }
            Toggle {
                id: playStatusBtn
                implicitWidth: 56
                implicitHeight: 56
                action: "OnPlayBtnClick"

                Slab { anchors.fill: parent; radius: 28; color: playStatusBtn.checked ? Theme.paper : Theme.orange }
                Sprite { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; size: 30; sprite: playStatusBtn.checked ? "⏸️" : "▶️" }
            }
            IconButton { objectName: "close"; size: 46; icon: "🚪"; action: "OnClickClose" }
        }
        Board {
            id: myCheckerboard
            anchors { left: parent.left; right: side.left; top: parent.top; bottom: parent.bottom; margins: Theme.margin; rightMargin: 16; topMargin: 72 }

            Script { type: "MyCellCheckerboard" }
            EmptyState {
                anchors.centerIn: parent
                visible: !myTargetPlayerNickname.text
                icon: "👆"
                textKey: "ReplayPickBoard"
            }
        }
        VBox {
            id: side
            anchors { right: parent.right; top: myCheckerboard.top; bottom: parent.bottom; rightMargin: Theme.margin; bottomMargin: Theme.margin }
            width: 272
            spacing: 12

            ScrollView {
                VBox { id: _boardListRect; width: parent.width; spacing: 10; property string row: "Views/Items/OthersCheckerboard" }
            }
            Panel {
                Layout.fillWidth: true
                Layout.preferredHeight: 180
                padding: 12

                Label { textKey: "ReplayPropsUsed"; role: Label.Strong }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ScrollView {
                        id: skillFireRecordScroll
                        anchors.fill: parent

                        VBox {
                            id: skillFireRecordList
                            width: parent.width
                            spacing: 4
                            property Component row: Label { Layout.fillWidth: true; wrap: true; size: 16 }
                        }
                    }
                    Label { anchors.centerIn: parent; visible: view.skillLines === 0; textKey: "ReplayNoPropsUsed"; role: Label.Caption; color: Theme.muted }
                }
            }
        }
    }
}
