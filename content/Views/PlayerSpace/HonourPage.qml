import Kit

// The medals of the player shown.
VBox {
    Script { type: "UIHonourPage" }
    HBox {
        Layout.fillWidth: true

        Sprite { sprite: "🏅"; size: 32 }
        Label { id: m_labCount; role: Label.Heading }
        Spacer {}
        Tabs {
            id: m_togRoot

            Tab { id: m_togDone; icon: "🏅"; textKey: "HonourEarned"; checked: true; action: "OnDoneChange" }
            Tab { id: m_togNotDone; icon: "🔒"; textKey: "HonourToEarn"; action: "OnNotDoneChange" }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollView {
            anchors.fill: parent

            Flow { id: m_ItemRoot; width: parent.width; spacing: Theme.gap; property string row: "Views/PlayerSpace/PFBHonourItem" }
        }
        EmptyState { id: m_empty; anchors.centerIn: parent; visible: false; icon: "🏅"; textKey: "HonourNone" }
    }
}
