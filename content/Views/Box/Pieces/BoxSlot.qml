import Kit
import "../../Widgets"

// One slot of the box bar: a box with its countdown and the button that its state offers, or an empty place.
Slab {
    id: slot

    implicitWidth: 210
    implicitHeight: 292
    radius: 26
    rimmed: true
    color: m_togBox.checked ? Theme.paper : Theme.row

    Script {
        type: "UIBoxItem"
        set: ({
            m_SA: "SpriteAtlas/Common", m_btnLockImg: "🔒", m_btnUnlockImg: "🗝️",
            m_LockOutline: Theme.lip, m_UnLockOutline: Theme.green
        })
    }
    Rectangle {
        id: m_Outline

        property color ring: Theme.lip

        anchors { fill: parent; margins: 4 }
        radius: 22
        color: "transparent"
        border { width: 4; color: m_togBox.checked ? ring : "transparent" }
    }
    Label { id: m_labTitle; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: parent.width - 24; role: Label.Strong; centered: true; shrink: true }
    Toggle {
        id: m_togBox

        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        width: 132
        height: 112

        Label { anchors.centerIn: parent; visible: !m_togBox.checked; textKey: "BoxSlotEmpty"; color: Theme.muted }
        Sprite { id: m_imgBox; anchors.centerIn: parent; size: 104 }
    }
    Label { id: m_labTime; anchors.horizontalCenter: parent.horizontalCenter; y: 170; width: parent.width - 24; size: 16; color: Theme.muted; centered: true; shrink: true; visible: m_togBox.checked }
    Button {
        id: m_btnState

        objectName: "state"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        implicitWidth: 170
        color: m_Outline.ring === Theme.green ? Theme.green : Theme.blue
        action: "OnClick"

        HBox {
            anchors.centerIn: parent

            Sprite { id: m_btnImg; size: 24; sprite: "🔒" }
            Label { id: m_labState; size: 20; color: "white" }
        }
    }
    Button {
        id: m_pnlOpenNow

        objectName: "openNow"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        implicitWidth: 170
        primary: true
        action: "OnClickOpenNow"

        HBox {
            anchors.centerIn: parent

            CurrencyIcon { id: m_CI; size: 26 }
            Label { id: m_CostCount; role: Label.Strong; color: "white" }
        }
    }
}
