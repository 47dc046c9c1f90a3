import Kit
import "../Lobby/Pieces"

// A new player's first question, over the curtain.
Dialog {
    formType: "Top"
    titleKey: "OldHandTitle"
    closeAction: ""

    Script { type: "UISetOldHandGuideView" }
    Label { Layout.preferredWidth: 560; textKey: "OldHandQuestion"; wrap: true; centered: true }
    HBox {
        spacing: Theme.margin

        ModeTile { id: fresh; implicitWidth: 260; implicitHeight: 220; color: Theme.orange; picture: "🐣"; titleKey: "OldHandFresh"; captionKey: "OldHandFreshHint"; action: "OnClickFresh" }
        ModeTile { id: oldHand; implicitWidth: 260; implicitHeight: 220; color: Theme.blue; picture: "🦉"; titleKey: "OldHandOld"; captionKey: "OldHandOldHint"; action: "OnClickOldHand" }
    }
}
