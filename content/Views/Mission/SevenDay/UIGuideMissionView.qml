import Kit
import ".."
import "../../Award"

Screen {
    titleKey: "Day7Title"
    corner: [ IconButton { objectName: "help"; size: 54; icon: "❓"; action: "OnClickHelp" } ]

    Script {
        type: "UIGuideMissionView"
        set: ({
            m_GuideMissionPage: daysPage, m_UIDay7SignPage: signPage, m_UINewComersGiftPage: giftPage,
            m_PageToggles: [giftTab, signTab, daysTab], m_DayToggles: [day0, day1, day2, day3, day4, day5, day6],
            m_BigAwardToggles: [bigVip, bigDiamonds, bigTicket], m_TimerInterval: 1000
        })
    }
    HBox {
        Tabs {
            Tab { id: giftTab; objectName: "giftTab"; icon: "🎁"; textKey: "Day7GiftTab"; checked: true; shows: giftPage; action: "OnClickNewComersGift" }
            Tab { id: signTab; objectName: "signTab"; icon: "📅"; textKey: "Day7SignTab"; shows: signPage; action: "OnClickSendDisguise" }
            Tab { id: daysTab; objectName: "daysTab"; icon: "⭐"; textKey: "Day7DaysTab"; shows: daysPage; action: "OnClickSendClothes"; MissionDot { kinds: ["mhtDay7Guide"] } }
        }
        Spacer {}
        // The grand prizes that the week's last chest offers, shown one after another.
        Panel {
            objectName: "bigAwards"
            padding: Theme.gap

            HBox {
                spacing: Theme.gap

                Item {
                    implicitWidth: 56
                    implicitHeight: 56

                    BigAward { shownBy: bigVip; picture: "👑" }
                    BigAward { shownBy: bigDiamonds; picture: "💎" }
                    BigAward { shownBy: bigTicket; picture: "🎟️" }
                }
                VBox {
                    spacing: 4

                    Label { textKey: "Day7BigAwardTitle"; size: 16; color: Theme.muted }
                    Item {
                        implicitWidth: 200
                        implicitHeight: 28

                        Label { anchors.verticalCenter: parent.verticalCenter; visible: bigVip.checked; textKey: "Day7BigAwardVip"; role: Label.Strong }
                        Label { anchors.verticalCenter: parent.verticalCenter; visible: bigDiamonds.checked; textKey: "Day7BigAwardDiamonds"; role: Label.Strong }
                        Label { anchors.verticalCenter: parent.verticalCenter; visible: bigTicket.checked; textKey: "Day7BigAwardTicket"; role: Label.Strong }
                    }
                    ToggleGroup {
                        implicitWidth: dots.implicitWidth
                        implicitHeight: dots.implicitHeight

                        Row {
                            id: dots

                            spacing: 8

                            BigAwardDot { id: bigVip; objectName: "bigVip"; checked: true }
                            BigAwardDot { id: bigDiamonds; objectName: "bigDiamonds" }
                            BigAwardDot { id: bigTicket; objectName: "bigTicket" }
                        }
                    }
                }
            }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox {
            id: giftPage

            anchors.fill: parent
            align: Qt.AlignHCenter
            spacing: Theme.margin

            Script { type: "UINewComersGiftPage"; set: ({ m_Awards: [gift0, gift1, gift2], m_btnReceive: receiveGift }) }
            Spacer {}
            Label { textKey: "Day7GiftHint"; role: Label.Title; color: Theme.violet }
            Clickable {
                implicitWidth: gifts.implicitWidth
                implicitHeight: gifts.implicitHeight
                action: "OnClikcAward"

                HBox {
                    id: gifts

                    spacing: 32

                    PFBAwardItem { id: gift0; size: 120 }
                    PFBAwardItem { id: gift1; size: 120 }
                    PFBAwardItem { id: gift2; size: 120 }
                }
            }
            Button { id: receiveGift; objectName: "receiveGift"; primary: true; action: "OnClickReceive" }
            Spacer {}
        }
        VBox {
            id: signPage

            anchors.fill: parent
            align: Qt.AlignHCenter
            spacing: Theme.margin

            Script { type: "UIDay7SignPage"; set: ({ UIDay7SignItems: [sign0, sign1, sign2, sign3, sign4, sign5, sign6], m_btnReceive: receiveSign }) }
            Spacer {}
            Label { textKey: "Day7SignHint"; role: Label.Title; color: Theme.violet }
            HBox {
                spacing: 12

                Day7SignItem { id: sign0 }
                Day7SignItem { id: sign1 }
                Day7SignItem { id: sign2 }
                Day7SignItem { id: sign3 }
                Day7SignItem { id: sign4 }
                Day7SignItem { id: sign5 }
                Day7SignItem { id: sign6 }
            }
            Button { id: receiveSign; objectName: "receiveSign"; primary: true; action: "OnClickReceive" }
            Spacer {}
        }
        VBox {
            id: daysPage

            anchors.fill: parent
            spacing: Theme.margin

            Script { type: "UIGuideMissionPage"; set: ({ m_Boxes: [box0, box1, box2, box3], m_empty: noMissions }) }
            HBox {
                spacing: Theme.gap

                Day7Tab { id: day0; objectName: "day0"; day: 0; action: "OnClickDay0" }
                Day7Tab { id: day1; objectName: "day1"; day: 1; action: "OnClickDay1" }
                Day7Tab { id: day2; objectName: "day2"; day: 2; action: "OnClickDay2" }
                Day7Tab { id: day3; objectName: "day3"; day: 3; action: "OnClickDay3" }
                Day7Tab { id: day4; objectName: "day4"; day: 4; action: "OnClickDay4" }
                Day7Tab { id: day5; objectName: "day5"; day: 5; action: "OnClickDay5" }
                Day7Tab { id: day6; objectName: "day6"; day: 6; action: "OnClickDay6" }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScrollView {
                    anchors.fill: parent

                    VBox { id: m_MainItemRoot; width: parent.width; spacing: Theme.gap; property string row: "Views/Mission/SevenDay/PFBDay7MissionItem" }
                }
                EmptyState { id: noMissions; anchors.centerIn: parent; icon: "🌙"; textKey: "MissionNothingToDo" }
            }
            Panel {
                Layout.fillWidth: true
                padding: Theme.gap

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 96
                    Layout.leftMargin: 16
                    Layout.rightMargin: 40

                    ProgressBar { id: m_Slider; anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -10 } height: 16 }
                    Item {
                        anchors.fill: m_Slider

                        Day7Box { id: box0 }
                        Day7Box { id: box1 }
                        Day7Box { id: box2 }
                        Day7Box { id: box3; last: true }
                    }
                }
            }
        }
    }
}
