import Kit

// One stack of the bag: its icon, which opens it, its name, count and tip, how long it lasts, and its use.
ListRow {
    id: row

    Layout.fillWidth: true
    implicitHeight: 96

    Script { type: "UIBagItem" }
    Clickable {
        id: m_btnIcon

        objectName: "icon"
        implicitWidth: 80
        implicitHeight: 80
        action: "OnClickIcon"

        Sprite { id: m_imgIcon; anchors.centerIn: parent; size: 72 }
        Tag { id: m_labCount; anchors { right: parent.right; bottom: parent.bottom } size: 14 }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        RowLayout {
            Label { id: m_labName; role: Label.Strong; elide: Text.ElideRight; Layout.maximumWidth: 360 }
            Sprite { id: m_IsTimeliness; sprite: "⏳"; size: 22 }
        }
        Label { id: m_labTip; Layout.fillWidth: true; role: Label.Caption; color: Theme.muted; elide: Text.ElideRight }
        RowLayout {
            Label { textKey: "BagExpires"; role: Label.Caption; color: Theme.muted }
            Label { id: m_labCountDown; role: Label.Caption; color: Theme.orange }
        }
    }
    Button { id: m_btnUse; objectName: "use"; small: true; primary: true; textKey: "Use"; action: "OnClickUse" }
}
