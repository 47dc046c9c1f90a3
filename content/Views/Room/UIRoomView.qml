import Kit
import "../Card" as Card
import "../Chat/Pieces" as Chat
import "../Season"

Screen {
    paper: false
    corner: [
        SeasonAwardMission { compact: true },
        Card.CardCarryBag { objectName: "cardBag"; mode: 2; suits: false; slot: "Views/Card/PFBCardCarrySlot"; Script { type: "UICardCarryBagOnScreen" } },
        Label { id: m_labTitle; role: Label.Heading; color: "white"; shadow: Qt.darker(backdrop.sky, 1.5) }
    ]

    Script {
        type: "UIRoomView"
        set: ({ m_Pages: [solo, duel, pairs, trios], _key: "RoomBoardUnlocked" })
    }
    HBox {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.margin

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 32
            color: Theme.board

            RoomPage { id: solo; scheme: "Solo"; RoomSeat {} RoomSeat {} RoomSeat {} RoomSeat {} RoomSeat {} RoomSeat {} }
            RoomPage { id: duel; scheme: "1V1"; teamSize: 1; RoomSeat {} RoomSeat {} }
            RoomPage { id: pairs; scheme: "2V2"; teamSize: 2; RoomSeat {} RoomSeat {} RoomSeat {} RoomSeat {} }
            RoomPage { id: trios; scheme: "3V3"; RoomSeat {} RoomSeat {} RoomSeat {} RoomSeat {} RoomSeat {} RoomSeat {} }
        }
        Panel {
            Layout.preferredWidth: 440
            Layout.fillHeight: true
            radius: 32
            padding: Theme.margin

            Label { textKey: "RoomTeams"; color: Theme.muted }
            Tabs {
                id: m_SchemToggles

                Tab { objectName: "Solo"; textKey: "RoomSolo"; selectAction: "OnClickScheme"; argument: objectName }
                Tab { objectName: "1V1"; text: "1v1"; selectAction: "OnClickScheme"; argument: objectName }
                Tab { objectName: "2V2"; text: "2v2"; selectAction: "OnClickScheme"; argument: objectName }
                Tab { objectName: "3V3"; text: "3v3"; selectAction: "OnClickScheme"; argument: objectName }
            }
            Label { Layout.topMargin: Theme.gap; textKey: "RoomPowerUps"; color: Theme.muted }
            Tabs {
                id: m_ToolsOptionToggles

                Tab { objectName: "props"; textKey: "RoomPropsOn"; selectAction: "OnClickHaveProps" }
                Tab { objectName: "noProps"; textKey: "RoomPropsOff"; selectAction: "OnClickNoneProps" }
                Tab { objectName: "anyProps"; textKey: "RoomPropsRandom"; selectAction: "OnClickRandomProps" }
            }
            VBox {
                id: m_pnlMap

                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.topMargin: Theme.gap

                HBox {
                    Label { textKey: "RoomBoard"; color: Theme.muted }
                    Tag { id: m_UnlockEffect; visible: false; color: Theme.orange; textKey: "RoomBoardUnlocked" }
                }
                ListRow {
                    id: m_btnMap

                    action: "OnClickGrid"

                    Sprite { id: m_imgMap; size: 64 }
                    Label { id: m_labMap; Layout.fillWidth: true; role: Label.Strong }
                    Sprite { id: m_imgMapLock; sprite: "🔒"; size: 28 }
                    Glyph { visible: m_btnMap.interactable; sign: Glyph.Next; color: Theme.muted }
                }
            }
            Label { id: m_ImgRace; Layout.fillWidth: true; role: Label.Caption; wrap: true }
            Chat.InRoomChat { Layout.fillWidth: true; Layout.fillHeight: true }
            Button { id: m_labStart; Layout.fillWidth: true; Layout.preferredHeight: 80; primary: true; action: "OnClickStart" }
        }
    }
}
