import Kit
import "../Widgets"

// The big card of a role: its picture, how it is held or what it costs, and what can be done with it.
Slab {
    id: card

    property bool owned: true

    implicitWidth: 360
    color: owned ? Theme.row : "#efe6f6"

    Script { type: "UIAvatarItem" }
    Column {
        anchors { top: parent.top; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        spacing: 6

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 240

            Glow { anchors.centerIn: parent; rays: true; visible: card.owned }
            Sprite { id: m_imgBig; anchors.centerIn: parent; size: 230 }
        }
        Label { id: m_labName; anchors.horizontalCenter: parent.horizontalCenter; role: Label.Title }
        // The price and the time left share a line, so that both stay clear of the buttons.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2 * Theme.gap

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                CurrencyIcon { id: m_CI; anchors.verticalCenter: parent.verticalCenter; size: 26 }
                Label { id: m_labPrice; anchors.verticalCenter: parent.verticalCenter; role: Label.Strong }
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Sprite { anchors.verticalCenter: parent.verticalCenter; sprite: "⏳"; size: 22 }
                Label { id: m_labTime; anchors.verticalCenter: parent.verticalCenter; color: Theme.muted }
            }
        }
    }
    Row {
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gap

        Button { id: m_btnUse; objectName: "useRole"; primary: true; action: "OnClickUse" }
        Tag { id: m_imgUsing; anchors.verticalCenter: parent.verticalCenter; visible: false; color: Theme.green; size: 20; textKey: "AvatarInUse" }
        Button { id: m_btnUnlock; objectName: "unlockRole"; action: "OnClickUnlock" }
    }
}
