import Kit
import "../Widgets"

Dialog {
    titleKey: "CardInfoTitle"
    formType: "NormalUp"
    panelWidth: 900
    panelHeight: 560

    Script {
        type: "UICardInfoView"
        set: ({ m_imgFillBar: m_sldCount, m_colNormal: Theme.ink, m_colPreview: Theme.violet, m_colCanUp: Theme.green, m_colShort: Theme.blue, m_colTakeOff: Theme.violet, m_colUse: Theme.blue })
    }
    HBox {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.margin

        RoundButton { objectName: "left"; Layout.alignment: Qt.AlignVCenter; sign: Glyph.Previous; action: "OnClickLeft" }
        VBox {
            Layout.preferredWidth: 260
            Layout.fillHeight: true
            spacing: Theme.gap

            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 220
                implicitHeight: 220

                Glow { id: _backEffect; anchors.centerIn: parent; width: 300; height: 300; rays: true; visible: false }
                Sprite { id: m_imgIcon; anchors.centerIn: parent; size: 180 }
                Sprite { id: _frontEffect; anchors { top: parent.top; right: parent.right } sprite: "✨"; size: 64; visible: false }
                Sprite { id: m_imgUp; anchors { top: parent.top; left: parent.left } sprite: "⬆️"; size: 40 }
            }
            Label {
                id: m_labName

                Layout.alignment: Qt.AlignHCenter
                role: Label.Heading

                Script { type: "UICardName"; set: ({ m_labName: m_labName }) }
            }
            HBox {
                Layout.alignment: Qt.AlignHCenter

                Label { textKey: "CardLevelCaption"; color: Theme.muted }
                Label { id: m_labLevel; role: Label.Strong }
            }
            ProgressBar {
                id: m_sldCount

                Layout.fillWidth: true
                height: 24
                color: Theme.blue

                Label { id: m_labCount; anchors.centerIn: parent; size: 15; color: Theme.ink }
                RoundButton { objectName: "add"; anchors { left: parent.right; leftMargin: 6; verticalCenter: parent.verticalCenter } size: 36; sign: Glyph.Plus; action: "OnClickAdd" }
            }
        }
        VBox {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            Label { id: m_labDesc; Layout.fillWidth: true; wrap: true }
            Label { id: m_labLock; Layout.fillWidth: true; wrap: true; color: Theme.red }
            Panel {
                Layout.fillWidth: true
                color: Theme.row

                HBox { Layout.fillWidth: true; Sprite { sprite: "⏱️"; size: 26 } Label { id: m_labCD; Layout.fillWidth: true; wrap: true } }
                HBox { Layout.fillWidth: true; Sprite { sprite: "🔁"; size: 26 } Label { id: m_labUseTimes; Layout.fillWidth: true; wrap: true } }
                HBox { Layout.fillWidth: true; Sprite { sprite: "⌛"; size: 26 } Label { id: m_labEffectTime; Layout.fillWidth: true; wrap: true } }
                HBox { Layout.fillWidth: true; Sprite { sprite: "🧩"; size: 26 } Label { id: m_pairCount; Layout.fillWidth: true; wrap: true } }
            }
            HBox {
                Layout.fillWidth: true

                Sprite { id: m_imgPropPreview; size: 56 }
                Button { objectName: "preview"; small: true; icon: "👁️"; textKey: "CardPreview"; action: "OnClickPreview" }
            }
            Spacer {}
            HBox {
                Layout.fillWidth: true
                spacing: Theme.margin

                Button {
                    id: m_btnUse

                    objectName: "use"
                    Layout.fillWidth: true
                    action: "OnClickUse"

                    Label { id: m_labUse; anchors.centerIn: parent; role: Label.Strong; color: "white" }
                }
                Button {
                    id: m_btnUp

                    objectName: "up"
                    Layout.fillWidth: true
                    primary: true
                    action: "OnClickUp"

                    Column {
                        anchors.centerIn: parent

                        Label { id: m_labUp; anchors.horizontalCenter: parent.horizontalCenter; role: Label.Strong; color: "white" }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 4

                            CurrencyIcon { id: m_imgUpMoneyIcon; size: 22 }
                            Label { id: m_labUpMoneyCount; size: 15; color: "white" }
                        }
                    }
                }
            }
        }
        RoundButton { objectName: "right"; Layout.alignment: Qt.AlignVCenter; sign: Glyph.Next; action: "OnClickRight" }
    }
}
