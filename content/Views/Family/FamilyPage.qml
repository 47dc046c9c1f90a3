import Kit
import "../Widgets"

// The player's own family.
HBox {
    spacing: Theme.margin

    Script {
        type: "UIFamilyPage"
        set: ({
            m_Avatars: [slot0.portrait, slot1.portrait, slot2.portrait, slot3.portrait, slot4.portrait, slot5.portrait],
            m_labNickNames: [slot0.name, slot1.name, slot2.name, slot3.name, slot4.name, slot5.name]
        })
    }
    Panel {
        Layout.preferredWidth: 320
        Layout.fillWidth: false
        Layout.fillHeight: true
        color: Theme.row

        HBox {
            Layout.fillWidth: true

            Sprite { id: m_imgBadge; size: 64 }
            Label { id: m_labFamilyName; Layout.fillWidth: true; role: Label.Heading; shrink: true }
        }
        FamilyFact { textKey: "FamilyOwnerCaption"; NicknameLabel { id: m_labOwnerName; Layout.fillWidth: true } }
        FamilyFact { textKey: "FamilyLevelCaption"; Label { id: m_labLevel; role: Label.Strong } }
        FamilyFact { textKey: "FamilyVitalityCaption"; Label { id: m_labActive } }
        FamilyFact { textKey: "FamilyMembersCaption"; Label { id: m_labCount } }
        FamilyFact { textKey: "FamilyFoundedCaption"; Label { id: m_labDate } }
        Spacer {}
        Button { objectName: "share"; Layout.fillWidth: true; icon: "📷"; textKey: "ResultShare"; action: "OnClickShare" }
        Button { id: m_btnManager; objectName: "manage"; Layout.fillWidth: true; icon: "🛠️"; textKey: "FamilyManage"; action: "OnClickManager" }
        Button { id: m_btnLeaveFamily; objectName: "leave"; Layout.fillWidth: true; color: Theme.red; textKey: "FamilyLeave"; action: "OnClickLeaveFamily" }
        Button { id: m_btnDissolveFamily; objectName: "dissolve"; Layout.fillWidth: true; color: Theme.red; textKey: "FamilyDissolve"; action: "OnClickDissolveFamily" }
    }
    VBox {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Tabs {
            id: m_togRoot

            Tab { objectName: "members"; icon: "👪"; textKey: "FamilyMembersTab"; checked: true; shows: membersPane }
            Tab { objectName: "vipTab"; icon: "👑"; textKey: "FamilyVipTab"; shows: vipPane }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            VBox {
                id: membersPane

                anchors.fill: parent

                HBox {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gap

                    FamilySlot { id: slot0 }
                    FamilySlot { id: slot1 }
                    FamilySlot { id: slot2 }
                    FamilySlot { id: slot3 }
                    FamilySlot { id: slot4 }
                    FamilySlot { id: slot5 }
                }
                HBox {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ScrollView {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        VBox { id: m_MemberRoot; width: parent.width; property Component row: FamilyItem {} }
                    }
                    VBox {
                        Layout.preferredWidth: 190
                        Layout.fillWidth: false
                        Layout.fillHeight: true
                        align: Qt.AlignHCenter

                        RolePortrait { id: m_SelectedAvatar; size: 190 }
                        Label { id: m_labSelectNickName; Layout.fillWidth: true; role: Label.Strong; centered: true; shrink: true }
                        Button { objectName: "visitSpace"; small: true; icon: "🏡"; textKey: "FamilyVisitSpace"; action: "OnClickPlaySpace" }
                    }
                }
            }
            VBox {
                id: vipPane

                anchors.fill: parent
                align: Qt.AlignHCenter
                spacing: Theme.margin

                HBox {
                    Layout.alignment: Qt.AlignHCenter

                    Sprite { sprite: "👑"; size: 56 }
                    Label { id: m_labVIPTime; role: Label.Strong }
                    Button { objectName: "help"; small: true; icon: "❓"; color: Theme.row; action: "OnClickHelp" }
                    Button { objectName: "buyVip"; small: true; primary: true; icon: "👑"; textKey: "FamilyBuyVip"; action: "OnClickBuyVip" }
                }
                HBox {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.margin

                    FamilyVipAward { icon: "🎁"; textKey: "FamilyVipDaily"; Button { id: m_btnDayAward; objectName: "daily"; color: Theme.green; action: "OnClickDayAward" } }
                    FamilyVipAward { icon: "🧰"; textKey: "FamilyVipWeekly"; Button { id: m_btnWeekAward; objectName: "weekly"; color: Theme.green; action: "OnClickWeekAward" } }
                }
            }
        }
    }
}
