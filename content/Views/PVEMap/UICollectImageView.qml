import Kit

Dialog {
    formType: "NormalUp"
    titleKey: "PveAlbum"
    panelWidth: 900

    Script { type: "UICollectImageView" }
    Item {
        id: m_CIP

        Layout.fillWidth: true
        implicitHeight: 400

        Script { type: "UICollectImagePanel"; set: ({ m_MinPage: 1, m_MaxPage: 6 }) }
        RoundButton { id: m_btnPre; anchors.verticalCenter: parent.verticalCenter; sign: Glyph.Previous; action: "OnClickPre" }
        RoundButton { id: m_btnNext; anchors { right: parent.right; verticalCenter: parent.verticalCenter } sign: Glyph.Next; action: "OnClickNext" }
        Rectangle {
            id: m_Book

            anchors.centerIn: parent
            width: 690
            height: parent.height
            radius: 24
            color: Theme.row

            Label { id: m_labChapter; anchors.horizontalCenter: parent.horizontalCenter; y: 20; role: Label.Heading; color: Theme.violet }
            Row {
                id: m_elements

                property Component row: Clickable {
                    id: keepsake

                    property bool owned

                    width: 196
                    height: 230
                    action: "OnClick"

                    Script { type: "UICollectImageItem" }
                    Slab { anchors.fill: parent; color: keepsake.owned ? Theme.paper : Theme.well }
                    Sprite { id: m_imgIcon; anchors.horizontalCenter: parent.horizontalCenter; y: 30; size: 120; visible: keepsake.owned }
                    Label { anchors.centerIn: m_imgIcon; visible: !keepsake.owned; text: "?"; size: 80; color: Theme.lip }
                    Label { id: m_labGetWay; x: 8; y: 172; width: parent.width - 16; centered: true; shrink: true }
                }

                anchors { centerIn: parent; verticalCenterOffset: 24 }
                spacing: 20
            }
            VBox {
                id: m_pnlAward

                anchors { centerIn: parent; verticalCenterOffset: 28 }
                align: Qt.AlignHCenter

                Sprite { id: m_imgCover; size: 140 }
                ProgressBar { id: m_slBar; implicitWidth: 320 }
                Label { id: m_labProcess; role: Label.Strong }
                Button {
                    objectName: "award"
                    primary: true
                    icon: "🎁"
                    textKey: "PveCoverAward"
                    action: "OnClickTakeAward"

                    RedDot { id: m_Effect }
                }
            }
        }
    }
}
