import Kit
import "../Common"

Dialog {
    titleKey: "VIPBuySuccessTitle"
    panelWidth: 560
    align: Qt.AlignHCenter

    Script {
        type: "UIVIPBuySuccessView"
        set: ({
            m_textureBuySucess: "SpriteAtlas/VIP/TitleWelcome", m_textureLevelUp: "SpriteAtlas/VIP/TitleLevelUp",
            m_textureVIP: "SpriteAtlas/VIP/NameVip",
            m_VIPIcons: ["SpriteAtlas/VIP/Badge0", "SpriteAtlas/VIP/Badge1", "SpriteAtlas/VIP/Badge2"]
        })
    }
    Sprite { id: m_TitleMaterial; size: 72 }
    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 220
        implicitHeight: 220

        FlowLight { anchors.centerIn: parent; width: 260; height: 260 }
        Sprite { id: m_IconMaterial; anchors.centerIn: parent; size: 180 }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -6 }
            width: 84
            height: 48
            radius: 24
            color: Theme.violet

            Label { id: m_labLevel; anchors.centerIn: parent; role: Label.Heading; color: "white" }
        }
    }
    Sprite { id: m_NameMaterial; size: 44 }
    Label { id: m_labLevelUp; role: Label.Heading; color: Theme.violet; visible: false }
    Label { id: m_labGave; objectName: "gave"; Layout.fillWidth: true; centered: true; wrap: true; visible: false }
    Button { objectName: "ok"; primary: true; textKey: "Confirm"; action: "OnClickClose" }
}
