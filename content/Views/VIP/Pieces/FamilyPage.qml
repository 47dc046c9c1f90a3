import Kit

// What the family's membership brings, what its head has of his own VIP, and the way to it.
VBox {
    readonly property alias privileges: privileges

    spacing: Theme.margin

    HBox {
        Layout.fillWidth: true
        spacing: Theme.margin

        Sprite { sprite: "🏡"; size: 72 }
        Label { textKey: "VIPFamilyHint"; Layout.fillWidth: true; wrap: true; role: Label.Strong }
    }
    Label { textKey: "VIPFamilyHeadTitle"; role: Label.Strong; color: Theme.violet }
    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox { id: privileges; width: parent.width; spacing: Theme.gap; property string row: "Views/VIP/PFBVIPFamilyPrivilege" }
    }
    Button { objectName: "buy"; Layout.alignment: Qt.AlignHCenter; primary: true; textKey: "VIPBuyFamily"; action: "OnClickBuyFamilyVIP" }
}
