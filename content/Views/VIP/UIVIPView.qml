import Kit
import "Pieces"
import "../Widgets"

Dialog {
    titleKey: "VIPTitle"
    formType: "NormalUp"
    panelWidth: 1100
    panelHeight: 640

    Script { type: "UIVIPView"; set: ({ m_pnlFamilyPrivileges: familyPage.privileges }) }
    HBox {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.margin

        VBox {
            Layout.fillHeight: true

            Tabs {
                id: m_TabPage

                vertical: true

                Script { type: "UITabPage" }
                Tab { objectName: "togBuyService"; icon: "👑"; textKey: "VIPBuyServiceTab"; shows: m_ShopPage }
                Tab { objectName: "togMyService"; icon: "⭐"; textKey: "VIPMyServiceTab"; shows: m_MyVipPage; VipAwardDot {} }
                Tab { objectName: "togPersonal"; icon: "🙂"; textKey: "VIPPersonalTab"; shows: personalPage }
                Tab { id: familyTab; objectName: "togFamily"; icon: "🏡"; textKey: "VIPFamilyTab"; shows: familyPage }
            }
            Spacer {}
            Button { id: help; objectName: "help"; small: true; icon: "❓"; color: Theme.row; textKey: "VIPHelp"; action: "OnClickHelp" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BuyServicePage { id: m_ShopPage; anchors.fill: parent }
            MyServicePage { id: m_MyVipPage; anchors.fill: parent }
            MembershipPage { id: personalPage; anchors.fill: parent; picture: "🙂"; textKey: "VIPPersonalHint"; buttonKey: "VIPBuy"; action: "OnClickBuy" }
            FamilyPage { id: familyPage; anchors.fill: parent }
            // The tutorial's markers lie in a plain item: in the dialog's column each added a gap above the pages.
            Item { id: _remindUseVipPropsReportGuideStep; Script { type: "UIClickReportGuideStep"; set: ({ _guideName: "Guide_VIP", _step: 0, _clickRect: null, _speakerPos: null }) } }
            Item { id: _useVipPropsResultReportGuideStep; Script { type: "UIClickReportGuideStep"; set: ({ _guideName: "Guide_VIP", _step: 0, _clickRect: null, _speakerPos: null }) } }
            Item { Script { type: "SkipCurrentGuideStep"; set: ({ _guideName: "Guide_VIP", _step: 1, _clickRect: help, _speakerPos: familyTab }) } }
        }
    }
}
