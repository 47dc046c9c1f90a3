import Kit
import "Pieces"

// The chat: a tab per channel on the left, the chosen page on the right.
Screen {
    titleKey: "ChatTitle"

    Script {
        type: "UIChatView"
        set: ({ m_TypeToggles: [worldTab, friendTab, roomTab, familyTab, systemTab] })
    }
    HBox {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.margin

        Tabs {
            vertical: true

            Tab { id: worldTab; objectName: "world"; icon: "🌍"; textKey: "ChatTabWorld"; action: "OnClickActiveWorldChannel"; shows: worldMsgList }
            Tab { id: friendTab; objectName: "friends"; icon: "💌"; textKey: "ChatTabFriends"; action: "OnClickActivePrivateChannel"; shows: privateChat; RedDot { id: privateNewMsgHint; visible: false } }
            Tab { id: roomTab; objectName: "room"; icon: "🏠"; textKey: "ChatTabRoom"; action: "OnClickActiveRoomChannel"; shows: roomMsgList }
            Tab { id: familyTab; objectName: "family"; icon: "🏡"; textKey: "ChatTabFamily"; action: "OnClickActiveFamilyChannel"; shows: familyMsgList; RedDot { id: familyNewMsgHint; visible: false } }
            Tab { id: systemTab; objectName: "system"; icon: "📣"; textKey: "ChatTabSystem"; action: "OnClickActiveSystemChannel"; shows: systemMsgList }
        }
        VBox {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Item {
                    id: worldMsgList

                    anchors.fill: parent

                    Script { type: "WorldChatChannelMessagesList"; set: ({ _chatMessagesListAdapter: worldRows, msgLimit: 100 }) }
                    ChatRows { id: worldRows; anchors.fill: parent }
                }
                Item {
                    id: roomMsgList

                    anchors.fill: parent

                    Script { type: "RoomChatChannelMessagesList"; set: ({ _chatMessagesListAdapter: roomRows, msgLimit: 100 }) }
                    ChatRows { id: roomRows; anchors.fill: parent }
                }
                Item {
                    id: familyMsgList

                    anchors.fill: parent

                    Script { type: "FamilyChatChannelMessagesList"; set: ({ _chatMessagesListAdapter: familyRows, msgLimit: 100 }) }
                    ChatRows { id: familyRows; anchors.fill: parent }
                }
                Item {
                    id: systemMsgList

                    anchors.fill: parent

                    Script { type: "SystemChatChannelMessagesList"; set: ({ _chatMessagesListAdapter: systemRows, msgLimit: 100 }) }
                    ChatRows { id: systemRows; anchors.fill: parent; emptyIcon: "📣"; emptyKey: "ChatNoNews" }
                }
                PrivateChat { id: privateChat; anchors.fill: parent }
            }
            ChatInputBar { id: chatTextInput; Layout.fillWidth: true }
        }
    }
}
