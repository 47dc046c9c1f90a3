import Kit
import "../Widgets"

Dialog {
    titleKey: "BoardLeaveTitle"
    panelWidth: 620

    Script { type: "UIOfflineMessageSendView" }
    HBox {
        spacing: 14

        HeadIcon { id: m_HeadIcon; size: 72 }
        Label { id: m_labName; role: Label.Heading }
        PlayerSexIcon { id: m_togSex; size: 28 }
    }
    TextField { id: m_edtText; Layout.fillWidth: true; placeholderKey: "BoardHint"; limit: 100; submitAction: "OnClickSend" }
    HBox {
        spacing: 3 * Theme.gap

        Label { id: m_labCount; role: Label.Caption }
        Label { id: m_labTotal; role: Label.Caption }
    }
    Button { objectName: "send"; primary: true; icon: "✏️"; textKey: "BoardSend"; action: "OnClickSend" }
}
