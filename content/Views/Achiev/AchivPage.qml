import Kit

// The player's achievements, all of them or those still open or done.
VBox {
    Script { type: "UIAchivPage" }
    HBox {
        Layout.fillWidth: true

        Sprite { sprite: "🏆"; size: 32 }
        Label { id: m_labCount; role: Label.Heading }
        Spacer {}
        Tabs {
            Tab { id: m_DefaultToggle; textKey: "AchievAll"; checked: true; action: "OnClickAll" }
            Tab { objectName: "doing"; textKey: "AchievDoing"; action: "OnClickDoing" }
            Tab { objectName: "done"; textKey: "AchievDone"; action: "OnClickDone" }
        }
    }
    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox { id: m_ItemRoot; width: parent.width; spacing: Theme.gap; property string row: "Views/Achiev/PFBAchivItem" }
    }
}
