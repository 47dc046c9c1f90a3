import Kit
import "../Widgets"

Dialog {
    titleKey: "KoiTitle"
    formType: "NormalUp"
    panelWidth: 880

    Script { type: "OneYuanKoiBag" }
    HBox {
        Layout.fillWidth: true
        spacing: Theme.margin

        VBox {
            Layout.preferredWidth: 400
            Layout.maximumWidth: 400
            align: Qt.AlignHCenter
            spacing: Theme.gap

            Item {
                implicitWidth: 220
                implicitHeight: 170

                Glow { anchors.centerIn: parent; rays: true }
                Sprite { anchors.centerIn: parent; sprite: "🧧"; size: 130 }
            }
            Label { id: m_RuleText; Layout.fillWidth: true; wrap: true; textKey: "KoiRules"; color: Theme.muted }
            HBox {
                Sprite { sprite: "⏳"; size: 24 }
                Label { textKey: "KoiEndsIn"; color: Theme.muted }
                Label {
                    id: countDown

                    // The row is centred, so a text that grew or shrank would move all of it at each second. The
                    // label keeps the widest width that its text has had in its form (the text with its digits
                    // aside): the row moves only when a number gains or loses a digit or comes to a wider one, and
                    // otherwise a second redraws this box alone.
                    property string form
                    property real held

                    Layout.preferredWidth: held
                    role: Label.Strong
                    onImplicitWidthChanged: {
                        const shape = text.replace(/[0-9]/g, "0")
                        held = shape === form ? Math.max(held, implicitWidth) : implicitWidth
                        form = shape
                    }

                    Script { type: "UIKoiBuffItem"; set: ({ m_labCountDown: countDown }) }
                }
            }
            HBox {
                spacing: Theme.gap

                Button { id: m_BuyBtn; objectName: "buy"; primary: true; textKey: "KoiBuy"; action: "OnClickBuy" }
                Toggle {
                    id: m_Toggle

                    objectName: "odds"
                    implicitWidth: odds.implicitWidth + 48
                    implicitHeight: 60
                    action: "OnToggleValueChange"

                    Slab {
                        anchors.fill: parent
                        radius: 18
                        color: m_Toggle.checked ? Theme.violet : Theme.blue

                        Label { id: odds; anchors.centerIn: parent; textKey: "KoiOdds"; role: Label.Strong; color: "white" }
                    }
                }
            }
        }
        Item {
            Layout.preferredWidth: 360
            Layout.preferredHeight: 400

            VBox {
                anchors.fill: parent
                spacing: Theme.gap

                Label { textKey: "KoiWinners"; role: Label.Strong; color: Theme.violet }
                ScrollView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    VBox { id: m_Root; width: parent.width; spacing: 6; property string row: "Views/KoiActivity/PFBOneYuanKoiBagItem" }
                }
            }
            Slab {
                id: m_probability

                anchors.fill: parent
                visible: false
                color: Theme.row
                radius: 20

                VBox {
                    anchors { fill: parent; margins: 20 }
                    spacing: Theme.gap

                    Label { textKey: "KoiOdds"; role: Label.Strong; color: Theme.violet }
                    Label { Layout.fillWidth: true; wrap: true; textKey: "KoiOddsText" }
                }
            }
        }
    }
}
