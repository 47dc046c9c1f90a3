import Kit

Dialog {
    titleKey: "SignedinViewTitle"
    formType: "PopUp"
    panelWidth: 1080

    Script {
        type: "Signedin"
        set: ({ m_Items: [day0, day1, day2, day3, day4, day5, day6], m_Boxes: [acc0, acc1, acc2, acc3] })
    }
    Label { id: m_labTitle; role: Label.Title; color: Theme.violet }
    HBox {
        spacing: Theme.gap

        Item {
            implicitWidth: 48
            implicitHeight: 48

            RoundButton { id: m_btnPre; objectName: "previous"; anchors.fill: parent; sign: Glyph.Previous; size: 48; action: "OnClickPre" }
        }
        SignedinItem { id: day0; objectName: "day0" }
        SignedinItem { id: day1; objectName: "day1" }
        SignedinItem { id: day2; objectName: "day2" }
        SignedinItem { id: day3; objectName: "day3" }
        SignedinItem { id: day4; objectName: "day4" }
        SignedinItem { id: day5; objectName: "day5" }
        SignedinItem { id: day6; objectName: "day6" }
        Item {
            implicitWidth: 48
            implicitHeight: 48

            RoundButton { id: m_btnNext; objectName: "next"; anchors.fill: parent; sign: Glyph.Next; size: 48; action: "OnClickNext" }
        }
    }
    Panel {
        Layout.fillWidth: true
        padding: Theme.gap

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 124
            Layout.leftMargin: 24
            Layout.rightMargin: 48

            Label { anchors { left: parent.left; top: parent.top } textKey: "SignedinBarHint"; size: 16; color: Theme.muted }
            ProgressBar { id: m_Slider; anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 4 } height: 16 }
            Item {
                anchors.fill: m_Slider

                SignedinBox { id: acc0; objectName: "acc0" }
                SignedinBox { id: acc1; objectName: "acc1" }
                SignedinBox { id: acc2; objectName: "acc2" }
                SignedinBox { id: acc3; objectName: "acc3" }
            }
        }
    }
}
