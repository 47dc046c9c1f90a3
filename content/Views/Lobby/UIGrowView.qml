import Kit
import "../Widgets"
import "Pieces"

Screen {
    titleKey: "GrowTitle"
    align: Qt.AlignHCenter

    Script { type: "UIGrowView" }
    Tabs {
        Tab { id: m_scoreTab; objectName: "scoreTab"; textKey: "Score"; checked: true; shows: m_ScoreItem }
        Tab { objectName: "divisionTab"; textKey: "Division"; shows: divisions }
    }
    Spacer {}
    Grid {
        id: m_ScoreItem

        property Component row: LadderStep {
            id: tier

            width: 200
            height: 190

            Script { type: "UIGrowScoreItem" }
            Sprite { id: m_image; anchors.horizontalCenter: parent.horizontalCenter; y: 26; size: 84; grey: !tier.reached; opacity: tier.reached ? 1 : 0.55 }
            Label { id: m_labTitle; y: 120; width: parent.width; role: Label.Strong; centered: true }
            Label { id: m_labScore; y: 152; width: parent.width; role: Label.Caption; centered: true }
        }

        columns: 5
        spacing: Theme.margin
    }
    VBox {
        id: divisions

        Layout.fillWidth: false
        Layout.fillHeight: false
        align: Qt.AlignHCenter
        spacing: 32

        Row {
            id: m_DivisionItem

            property Component row: LadderStep {
                id: division

                property int levels: 0
                property int litLevels: 0

                width: 176
                height: 310

                Script { type: "UIGrowDivisionItem" }
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 30
                    spacing: 14

                    DivisionIcon { id: m_icon; size: 128; grey: !division.reached; opacity: division.reached ? 1 : 0.55 }
                    Label { id: m_labName; width: 128; role: Label.Strong; centered: true }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gap

                        Repeater {
                            model: division.levels

                            Rectangle { width: 32; height: 14; radius: 7; color: index < division.litLevels ? Theme.green : Theme.well }
                        }
                    }
                    DivisionStar { id: m_pnlStar; anchors.horizontalCenter: parent.horizontalCenter }
                }
            }

            spacing: 2 * Theme.gap
        }
        Button { objectName: "help"; textKey: "DivisionHelpTitle"; small: true; action: "OnClickDivHelp" }
    }
    Spacer {}
}
