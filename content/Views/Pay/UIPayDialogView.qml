import Kit
import "../Widgets"

Dialog {
    titleKey: "PayChannelTitle"
    panelWidth: 520

    Script { type: "UIPayDialogView"; set: ({ m_PayButtons: [pellor, aliPay] }) }
    Label { id: m_labName; Layout.fillWidth: true; role: Label.Heading; centered: true }
    HBox {
        Layout.alignment: Qt.AlignHCenter

        CurrencyIcon { id: m_CurrencyIcon; size: 40 }
        Label { id: m_labPrice; role: Label.Title }
    }
    HBox {
        Layout.alignment: Qt.AlignHCenter

        Button { id: pellor; textKey: "Pellor"; icon: "💳"; primary: true; action: "OnClickPellor" }
        Button { id: aliPay; textKey: "AliPay"; icon: "📱"; primary: true; action: "OnClickAliPay" }
    }
    JoinTavixGroupButton { id: m_joinTavixGroup }
}
