import Kit
import "../Common"

// The album: the chosen photo large on the left, the thumbnails on the right.
Item {
    Script { type: "UIPhotoPage" }
    HBox {
        anchors.fill: parent
        spacing: Theme.margin

        VBox {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Slab {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.well
                radius: 24

                Sprite { id: m_imgRawImage; anchors { fill: parent; margins: Theme.gap } visible: false }
                Spinner { id: m_Wait; anchors.centerIn: parent; visible: false }
                EmptyState { id: m_imgDemo; anchors.centerIn: parent; icon: "🖼️"; textKey: "PhotoNone" }
                Column {
                    id: m_imgBlock

                    anchors.centerIn: parent
                    visible: false
                    spacing: Theme.gap

                    Sprite { anchors.horizontalCenter: parent.horizontalCenter; size: 72; sprite: "🚫" }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; textKey: "PhotoBlocked"; color: "white" }
                }
            }
            HBox {
                id: m_pnlSelf

                Layout.fillWidth: true
                visible: false

                Sprite { sprite: "❤️"; size: 26 }
                Label { id: m_labLike1; Layout.fillWidth: true; role: Label.Strong }
                Button { objectName: "delete"; icon: "🗑️"; textKey: "PhotoDelete"; small: true; color: Theme.red; action: "OnClickDelete" }
            }
            HBox {
                id: m_pnlOther

                Layout.fillWidth: true
                visible: false

                Sprite { sprite: "❤️"; size: 26 }
                Label { id: m_labLike2; Layout.fillWidth: true; role: Label.Strong }
                Button { objectName: "like"; icon: "👍"; textKey: "PhotoLike"; small: true; primary: true; action: "OnClickLike" }
                Button { objectName: "report"; icon: "⚠️"; textKey: "PhotoReport"; small: true; color: Theme.red; action: "OnClickComplain" }
            }
        }
        ScrollView {
            Layout.fillWidth: false
            Layout.preferredWidth: 4 * 112 + 3 * Theme.gap
            Layout.fillHeight: true

            ToggleGroup {
                id: m_group

                implicitWidth: m_ItemRoot.implicitWidth
                implicitHeight: m_ItemRoot.implicitHeight

                Grid { id: m_ItemRoot; columns: 4; spacing: Theme.gap; property string row: "Views/PlayerSpace/PFBPhotoItem" }
            }
        }
    }
}
