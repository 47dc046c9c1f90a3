import Kit
import "../Widgets"

Dialog {
    titleKey: "SlotCardTitle"
    formType: "NormalUp"
    panelWidth: 1000
    panelHeight: 560

    Script {
        type: "UISlotCardView"
        set: ({
            m_Costs: [chase.cost, smart.cost, speed.cost],
            m_PropCounts: [chaseTickets, smartTickets, speedTickets],
            m_imgSmallIcons: [chase.ticket, smart.ticket, speed.ticket],
            m_slotBtnCards: [chase.button, smart.button, speed.button],
            m_Effects: [chase.drawing, smart.drawing, speed.drawing],
            m_CardEffects: [chase.idle, smart.idle, speed.idle]
        })
    }
    HBox {
        Layout.fillWidth: true

        PropCountLabel { id: chaseTickets; props: "ChaseTicketProps"; icon: "SpriteAtlas/Props/ChaseTicket" }
        PropCountLabel { id: smartTickets; props: "SmartTicketProps"; icon: "SpriteAtlas/Props/SmartTicket" }
        PropCountLabel { id: speedTickets; props: "SpeedTicketProps"; icon: "SpriteAtlas/Props/SpeedTicket" }
        Spacer {}
        CoinLabel {}
        DiamondLabel {}
    }
    HBox {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.margin

        SlotPack {
            id: chase

            objectName: "chase"
            color: "#8cc8ff"
            picture: "SpriteAtlas/Props/ChaseTicket"
            titleKey: "SlotChase"
            action: "OnClickZhuDian"
            help: "1"; helpAction: "OnClickHelp"

            Column {
                anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }

                Tag { id: m_labFreeOpen; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.green; textKey: "SlotFreeReady" }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6

                    Label { id: m_labFreeCount; role: Label.Strong }
                    Label { visible: m_labFreeCount.visible; textKey: "SlotFreeLeft"; color: Theme.muted }
                }
                Label { id: m_labFreeCountDown; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.muted }
            }
        }
        SlotPack { id: smart; objectName: "smart"; color: "#bfa4ff"; picture: "SpriteAtlas/Props/SmartTicket"; titleKey: "SlotSmart"; action: "OnClickLingTong"; help: "2"; helpAction: "OnClickHelp" }
        SlotPack { id: speed; objectName: "speed"; color: "#ffd45f"; picture: "SpriteAtlas/Props/SpeedTicket"; titleKey: "SlotSpeed"; action: "OnClickXingChi"; help: "3"; helpAction: "OnClickHelp" }
    }
}
