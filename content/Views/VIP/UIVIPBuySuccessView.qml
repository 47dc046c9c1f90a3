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
        Label { id: m_labLevel; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 34 } role: Label.Title; color: "white"; outline: Theme.ink }
    }
    Sprite { id: m_NameMaterial; size: 56 }
    Label { id: m_labLevelUp; role: Label.Heading; color: Theme.violet; visible: false }
    Button { objectName: "ok"; primary: true; textKey: "Confirm"; action: "OnClickClose" }
}
