import Kit

Dialog {
    titleKey: "ShopResultTitle"
    panelWidth: 480
    closesOnScrim: true

    Script { type: "UIShopResultView" }
    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 300
        implicitHeight: 250

        Glow { id: _explode; anchors.centerIn: parent; rays: true; visible: false }
        Rectangle { id: _upLine; x: 10; y: 18; width: 280; height: 6; radius: 3; color: Theme.highlight; visible: false }
        Rectangle { id: _downLine; x: 10; y: 226; width: 280; height: 6; radius: 3; color: Theme.highlight; visible: false }
        PFBGoodItem { id: m_Item; anchors.centerIn: parent; interactable: false }
    }
    Button { objectName: "ok"; textKey: "Confirm"; primary: true; action: "OnClickClose" }
}
