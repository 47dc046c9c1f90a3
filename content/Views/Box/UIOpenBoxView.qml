import Kit
import "../Widgets"
import "Pieces"

Dialog {
    formType: "PopUp"
    panelWidth: 860
    closesOnScrim: true

    Script { type: "UIOpenBoxView"; set: ({ m_SA: "SpriteAtlas/Common", m_BoxCountDown: facts }) }
    HBox {
        spacing: Theme.margin

        Item {
            implicitWidth: 200
            implicitHeight: 190

            Glow { anchors.centerIn: parent; rays: true }
            Sprite { id: m_imgBox; anchors.centerIn: parent; size: 150 }
        }
        VBox {
            id: facts

            Layout.fillWidth: true
            spacing: Theme.gap

            Script { type: "BoxCountDown"; set: ({ m_Time: countDown }) }
            Label { id: m_BoxDisplayName; role: Label.Title; color: Theme.violet }
            Label { id: m_BoxDescription; Layout.fillWidth: true; wrap: true; color: Theme.muted }
            HBox {
                Sprite { sprite: "⏳"; size: 24 }
                Label { id: m_RemainingUnlockTime; role: Label.Strong }
            }
            HBox {
                id: countDown

                Sprite { sprite: "🔓"; size: 24 }
                Label { id: m_labTime; role: Label.Strong; color: Theme.green }
            }
            Label { id: m_ConfrimText; Layout.fillWidth: true; wrap: true; size: 16; color: Theme.muted }
        }
    }
    BoxAwardPreview { Layout.fillWidth: true }
    HBox {
        spacing: Theme.gap

        Button {
            id: m_pnlDestroy

            objectName: "destroy"
            implicitWidth: destroyLine.implicitWidth + 48
            color: Theme.red
            action: "OnClickDestroyBox"

            HBox {
                id: destroyLine

                anchors.centerIn: parent

                Label { textKey: "DestroyBox"; role: Label.Strong; color: "white" }
                CurrencyIcon { id: m_ciDestroy; size: 24 }
                Label { id: m_RemoveBoxCost; role: Label.Strong; color: "white" }
            }
        }
        Button { id: m_pnlUnlock; objectName: "unlock"; primary: true; textKey: "StartUnlockButton"; action: "OnClickUnlock" }
        Item {
            id: m_pnlAd

            implicitWidth: m_pnlHalf.visible ? m_pnlHalf.implicitWidth : m_pnlAll.implicitWidth
            implicitHeight: 60

            Button { id: m_pnlHalf; objectName: "adHalf"; color: Theme.green; icon: "🎬"; textKey: "BoxAdHalf"; action: "OnClickWatchAdHalf" }
            Button { id: m_pnlAll; objectName: "adOpen"; color: Theme.green; icon: "🎬"; textKey: "BoxAdOpen"; action: "OnClickOpenBoxByAd" }
        }
        Button {
            id: m_pnlOpenNow

            objectName: "openNow"
            implicitWidth: openLine.implicitWidth + 48
            primary: true
            action: "OnClickOpenNow"

            HBox {
                id: openLine

                anchors.centerIn: parent

                Label { textKey: "OpenNowButton"; role: Label.Strong; color: "white" }
                CurrencyIcon { id: m_ciOpenNow; size: 24 }
                Label { id: m_labCost; role: Label.Strong; color: "white" }
            }
        }
        Button {
            id: m_pnlOpenNowVip

            objectName: "openNowVip"
            implicitWidth: vipLine.implicitWidth + 48
            color: Theme.violet
            action: "OnClickOpenVipView"

            HBox {
                id: vipLine

                anchors.centerIn: parent

                Label { text: "VIP"; role: Label.Strong; color: Theme.gold }
                CurrencyIcon { id: m_ciOpenNowVIP; size: 24 }
                Label { id: m_labVIPPrice; role: Label.Strong; color: "white"; visible: source !== "" }
                Label { role: Label.Strong; color: "white"; visible: m_labVIPPrice.source === ""; source: m_labCost.source }
                Tag { id: m_labVIPDiscount; visible: text !== ""; color: Theme.gold }
            }
        }
    }
}
