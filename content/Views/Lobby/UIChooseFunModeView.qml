import Kit
import "../Card" as Card
import "Pieces"

Dialog {
    id: dialog

    formType: "NormalUp"
    title: " "
    panelWidth: 850

    Script { type: "UIChooseFunModeView"; set: ({ m_labTitle: dialog.titleBanner }) }
    HBox {
        spacing: 20

        ModeTile { objectName: "speed"; implicitWidth: 248; implicitHeight: 290; picture: "⏱️"; titleKey: "FunSpeed"; captionKey: "FunSpeedHint"; action: "OnClickSpeed" }
        ModeTile { objectName: "props"; implicitWidth: 248; implicitHeight: 290; primary: true; picture: "💣"; titleKey: "FunProps"; captionKey: "FunPropsHint"; action: "OnClickProp" }
        ModeTile { objectName: "teams"; implicitWidth: 248; implicitHeight: 290; color: Theme.green; picture: "🤝"; titleKey: "FunTeams"; captionKey: "FunTeamsHint"; action: "OnClick3VS3" }
    }
    HBox { Layout.alignment: Qt.AlignHCenter; Label { textKey: "CardsCarried"; color: Theme.muted } Card.CardCarryBag { objectName: "cardBag"; mode: 2; suits: false; slot: "Views/Card/PFBCardCarrySlot"; Script { type: "UICardCarryBagOnScreen" } } }
}
