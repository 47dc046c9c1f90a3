import Kit
import "../Widgets"

Dialog {
    titleKey: "ModifyInfoTitle"
    formType: "NormalUp"
    panelWidth: 700

    Script { type: "UIModifyPlayerInfoView" }
    HBox {
        spacing: Theme.margin

        Clickable {
            objectName: "head"
            implicitWidth: 128
            implicitHeight: 150
            action: "OnClickHeadIcon"

            HeadIcon { anchors.horizontalCenter: parent.horizontalCenter; size: 120; isSelf: true }
            Pill { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } color: Theme.blue; textKey: "ModifyChangeHead" }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            rowSpacing: 2 * Theme.gap
            columnSpacing: Theme.margin

            Label { textKey: "ModifyUserId"; color: Theme.muted }
            Label {
                id: myUserId

                objectName: "myUserId"
                role: Label.Strong

                Script { type: "MyUserId"; set: ({ m_label: myUserId }) }
            }
            Label { textKey: "ModifyNickname"; color: Theme.muted }
            VBox {
                Layout.fillWidth: true
                spacing: 4

                HBox {
                    TextField { id: m_edtNickname; Layout.fillWidth: true; limit: 20 }
                    Button { objectName: "rename"; small: true; primary: true; textKey: "ModifyRename"; action: "OnClickModifyNickname" }
                }
                HBox {
                    id: m_pnlModifyCount

                    Sprite { sprite: "💎"; size: 18 }
                    Label { id: m_labModifyCount; Layout.fillWidth: true; role: Label.Caption; color: Theme.muted }
                }
                Toggle {
                    id: m_SexFashion

                    implicitWidth: sexLine.implicitWidth
                    implicitHeight: 28
                    interactable: false

                    Script { type: "SexToggle"; set: ({ m_bIsSelf: true }) }
                    Row {
                        id: sexLine

                        spacing: 6

                        Sprite { size: 22; sprite: m_SexFashion.checked ? "Art/Heads/Male.svg" : "Art/Heads/Female.svg" }
                        Label { role: Label.Caption; color: Theme.muted; textKey: "ModifyNoOutfit" }
                    }
                }
            }
            Label { textKey: "ModifySex"; color: Theme.muted }
            ToggleGroup {
                id: m_togsSex

                implicitWidth: sexes.implicitWidth
                implicitHeight: sexes.implicitHeight
                allowSwitchOff: true

                Row {
                    id: sexes

                    spacing: 2 * Theme.margin

                    CheckBox { objectName: "female"; round: true; textKey: "ModifyFemale"; action: "OnSexFemaleChange" }
                    CheckBox { objectName: "male"; round: true; textKey: "ModifyMale"; action: "OnSexMaleChange" }
                }
            }
            Label { textKey: "ModifyAge"; color: Theme.muted }
            Dropdown { id: m_comboxAge; Layout.preferredWidth: 200; Layout.preferredHeight: 46; z: 1; action: "OnAgeChange" }
        }
    }
}
