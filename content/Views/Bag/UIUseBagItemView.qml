import Kit
import "../Common"

Dialog {
    panelWidth: 560

    Script { type: "UIUseBagItemView" }
    Sprite { id: m_imgIcon; Layout.alignment: Qt.AlignHCenter; size: 120 }
    Label { id: m_labName; Layout.alignment: Qt.AlignHCenter; role: Label.Heading }
    Label { id: m_labDescript; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrap: true; color: Theme.muted }
    HBox {
        Layout.alignment: Qt.AlignHCenter

        Label { textKey: "BagUseCount"; color: Theme.muted }
        IntInputField { id: m_Count; objectName: "count" }
    }
    Button { id: m_BtnUse; objectName: "use"; primary: true; textKey: "Use"; action: "OnClickUse" }
}
