import Kit
import "../Chat/Pieces" as Chat
import "../Common"
import "../Widgets"
import "Pieces"
import "../Mission"
import "../Season"

View {
    formType: "Normal"

    Script { type: "UILobbyView" }
    Backdrop {}
    Fit {
        Item {
            id: stage

            x: (modes.x - width) / 2
            anchors { bottom: parent.bottom; bottomMargin: 128 }
            width: 400
            height: 400

            Script { type: "AvatarTalk" }
            Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 366; width: 230; height: 40; sprite: "Art/Roles/Shadow.svg" }
            RolePortrait { anchors.fill: parent; isSelf: true }
            // What the fox's speech points at: its left ear. It reaches down past the screen's middle, so
            // that the speech opens above it, into the sky clear of the season's card, and its words wrap narrowly.
            Item { id: m_Target; x: 60; y: 30; width: 8; height: 300 }
            // At the stage's left, or right of the offers where their column reaches it, clear of their captions.
            IconButton {
                objectName: "avatar"
                x: Math.max(0, offersColumn.x + offersColumn.width + 36 - stage.x)
                anchors { bottom: parent.bottom; bottomMargin: 40 }
                icon: "👗"
                captionKey: "AvatarTitle"
                action: "OnClickAvatar"
            }
        }

        Rectangle {
            x: 56
            y: 22
            width: 280
            height: 60
            radius: 30
            color: Theme.glass

            Script { type: "PlayerLevelInfo" }
            NicknameLabel { x: 48; y: 6; width: 212; isSelf: true; color: "white" }
            Label { id: _levelLabel; x: 48; y: 33; size: 15; color: Theme.gold }
            ProgressBar { id: _expBar; x: 96; y: 38; width: 160; height: 10; color: Theme.gold; trackColor: Theme.glass }
            PlayerHeadIcon {
                objectName: "myHead"
                x: -38
                y: -9
                size: 78
                isSelf: true
                canClick: true

                Script { type: "UIOfflineMessageHint"; set: ({ m_Image: newNotes, m_TimerInterval: 30000 }) }
                RedDot { id: newNotes }
            }
        }
        HBox {
            anchors { right: parent.right; rightMargin: Theme.margin }
            y: 20

            SliderPower { objectName: "power" }
            CoinLabel { objectName: "coins"; action: "OnClickAdd" }
            DiamondLabel { objectName: "diamonds"; action: "OnClickAdd" }
            IconButton {
                objectName: "news"
                size: 54
                icon: "📰"
                action: "OnClickNotice"

                Script { type: "UINoticeHint"; set: ({ m_Image: unreadNews }) }
                RedDot { id: unreadNews }
            }
            IconButton {
                objectName: "mail"
                size: 54
                icon: "✉️"
                action: "OnClickMail"

                Script { type: "UINewMailHint"; set: ({ mailBtnHint: unreadMail }) }
                RedDot { id: unreadMail }
            }
            IconButton {
                objectName: "survey"
                size: 54
                icon: "📝"
                action: "OnClickSurvey"

                Script { type: "SurveyButton" }
                Script { type: "SwitchMissionMixedControlButton"; set: ({ m_SwitchName: "ShowSurverBtn", m_Button: null }) }
            }
            IconButton { objectName: "settings"; size: 54; icon: "⚙️"; action: "OnClickSetting" }
            IconButton { objectName: "exit"; size: 54; icon: "🚪"; action: "OnClickExitApp" }
        }
        Column {
            id: offersColumn

            x: Theme.margin
            y: 112
            spacing: 18

            // Gifts, offers and events, two by two, with room between the columns for the captions that stand out
            // beside their buttons.
            Grid {
                objectName: "offers"
                columns: 2
                columnSpacing: 36
                rowSpacing: 34

                IconButton {
                    objectName: "dailyGift"
                    icon: "🎁"
                    captionKey: "FreeAwardTitle"
                    action: "OnClickGetFreeAward"

                    Script { type: "TakeDailyAdAwardBtn" }
                    RedDot { id: _hint }
                }
                Item {
                    // The week's older missions keep the way in, and its newer ones keep the button.
                    objectName: "sevenDaysEntry"
                    implicitWidth: sevenDaysButton.visible ? sevenDaysButton.implicitWidth : 0
                    implicitHeight: sevenDaysButton.visible ? sevenDaysButton.implicitHeight : 0

                    Script { type: "UIGuideMissionViewEntryBtn" }
                    IconButton {
                        id: sevenDaysButton

                        objectName: "sevenDays"
                        icon: "🗓️"
                        captionKey: "LobbySevenDays"
                        action: "OnClickGuideMission"

                        Script { type: "CheckDay7ButtonActive"; set: ({ m_Btn: sevenDaysButton }) }
                        MissionDot { parent: sevenDaysButton; kinds: ["mhtDay7Guide"] }
                    }
                }
                IconButton { objectName: "activities"; icon: "🎪"; captionKey: "LobbyActivities"; action: "OnClickActive"; MissionDot { kinds: ["mhtActive"] } }
                IconButton {
                    objectName: "share"
                    icon: "💌"
                    captionKey: "LobbyInvite"
                    action: "OnClickBtnShare"

                    Script { type: "NeverClickedHint"; set: ({ _key: "LobbyInvite", _hint: newInvite }) }
                    Script { type: "SwitchMissionMixedControlButton"; set: ({ m_SwitchName: "ShareBtn", m_Button: null }) }
                    RedDot { id: newInvite }
                }
                IconButton {
                    objectName: "loginAward"
                    icon: "🌞"
                    captionKey: "LoginAwardTitle"
                    action: "OnClickBoard"

                    Script { type: "NeverClickedHint"; set: ({ _key: "LobbyLoginAward", _hint: newLoginAward }) }
                    RedDot { id: newLoginAward }
                }
                IconButton {
                    objectName: "vipFirstPay"
                    icon: "🎀"
                    captionKey: "LobbyFirstPay"
                    action: "OnClick"

                    Script { type: "VipOfferEntrance"; set: ({ m_offer: "UIVIPFirstPayView" }) }
                    RedDot { id: vipFirstPayDot; Script { type: "UIVIPFirstPayHint" } }
                }
                IconButton {
                    objectName: "vipRenew"
                    icon: "⏳"
                    captionKey: "LobbyRenew"
                    action: "OnClick"

                    Script { type: "VipOfferEntrance"; set: ({ m_offer: "UIVIPRenewView" }) }
                    RedDot { id: vipRenewDot; Script { type: "UIVIPRenewHint" } }
                }
                IconButton { id: tavixGame; objectName: "tavixGame"; icon: "🎯"; captionKey: "TavixGameLobby"; action: "OnClickNormal"; Script { type: "UITavixGameLobbyButton" } MissionDot { parent: tavixGame; kinds: ["mhtTavixGame"] } }
                IconButton { id: tavixGameVip; objectName: "tavixGameVip"; icon: "🔷"; captionKey: "TavixGameVipLobby"; action: "OnClickVIP"; Script { type: "UITavixGameLobbyButton"; set: ({ m_Kind: "Vip" }) } MissionDot { parent: tavixGameVip; kinds: ["mhtTavixGameVIP"] } }
                IconButton { id: vexmoor; objectName: "vexmoor"; icon: "🎯"; captionKey: "VexmoorLobby"; action: "OnClickVexmoor"; Script { type: "UITavixGameLobbyButton"; set: ({ m_Kind: "Vexmoor" }) } MissionDot { parent: vexmoor; kinds: ["mhtTavixGame"] } }
                IconButton { objectName: "luckyBag"; icon: "🧧"; captionKey: "KoiTitle"; action: "OnClickOneYuanKoiBag"; Script { type: "KoiEntrance" } }
                IconButton { id: bindPhone; objectName: "bindPhone"; icon: "📱"; captionKey: "LobbyBindPhone"; action: "OnClickBindPhone" }
                Script { type: "SwitchControlButton"; set: ({ m_Btn: bindPhone }) }
            }
            Column {
                id: m_ItemRoot

                property string row: "Views/Buffer/PFBBufferItem"

                Script { type: "UIBufferPlane" }
            }
        }

        VBox {
            id: modes

            anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter; verticalCenterOffset: -24 }
            spacing: 20

            RankedTile { id: rankedTile }
            HBox {
                spacing: 18

                ModeTile { id: adventureTile; objectName: "adventure"; color: Theme.green; picture: "🗺️"; titleKey: "LobbyAdventure"; captionKey: "LobbyAdventureHint"; action: "OnClickPVE" }
                ModeTile { id: playTile; objectName: "moreModes"; color: rankedTile.locked ? Theme.orange : Theme.violet; picture: "🎲"; titleKey: "LobbyPlay"; captionKey: "LobbyPlayHint"; action: "OnClickFight" }
            }
        }
        SeasonAwardMission { width: 250; anchors { right: modes.left; rightMargin: 16; top: modes.top } }
        Chat.ChatThumbFrame { objectName: "chat"; width: 330; anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.margin; bottomMargin: 22 } }
        HBox {
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 28; bottomMargin: 18 }
            spacing: 16

            IconButton { id: missionsButton; objectName: "missions"; icon: "📜"; captionKey: "MissionTitle"; action: "OnClickMission"; MissionDot { parent: missionsButton } }
            IconButton {
                id: growthButton

                objectName: "growth"
                icon: "🌱"
                captionKey: "GrowTitle"
                action: "OnClickGrow"

                Script { type: "NeverClickedHint"; set: ({ _key: "Unlock_Growth", _hint: newGrowth }) }
                Script {
                    type: "MissionUnlockSubsystemEntryBtn"
                    set: ({ m_MissioName: "Unlock_Growth", _btnImg: null, _functionBtn: growthButton, _missionProgressBtn: growthProgress, _lockImg: growthProgress.lock, _neverClickedHint: growthButton })
                }
                RedDot { id: newGrowth; parent: growthButton }
                UnlockProgressButton { id: growthProgress; objectName: "growthProgress"; parent: growthButton; action: "OnClickBeforeUnlock" }
            }
            IconButton { id: friendsButton; objectName: "friends"; icon: "🤝"; captionKey: "LobbyFriends"; action: "OnClickFriend"; FriendRequestDot { parent: friendsButton } }
            IconButton {
                id: familyButton

                objectName: "family"
                icon: "🏡"
                captionKey: "LobbyFamily"
                action: "OnClickFamily"

                FamilyInvitedHint { parent: familyButton }
                JoinRequestDot { parent: familyButton }
            }
            IconButton {
                objectName: "boxes"
                icon: "SpriteAtlas/Common/GoldenBox"
                captionKey: "BoxTitle"
                action: "OnClickBox"

                Script { type: "UIBoxHint"; set: ({ m_Image: boxWaits }) }
                RedDot { id: boxWaits; visible: false }
            }
            IconButton { objectName: "draw"; icon: "🎴"; captionKey: "LobbyDraw"; action: "OnClickDraw"; Script { type: "UISlotFreeHint"; set: ({ m_Image: freeDraws, m_Label: freeDraws, STRPackageProp1: "ChaseTicketProps", STRPackageProp2: "SmartTicketProps", STRPackageProp3: "SpeedTicketProps" }) } RedDot { id: freeDraws } }
            IconButton { objectName: "cards"; icon: "🃏"; captionKey: "LobbyCards"; action: "OnClickCards"; Script { type: "UICardHint"; set: ({ m_Image: cardsDot }) } RedDot { id: cardsDot } }
            IconButton { objectName: "bag"; icon: "🎒"; captionKey: "LobbyBag"; action: "OnClickBag"; Script { type: "UIBagHint"; set: ({ m_objHint: bagDot }) } RedDot { id: bagDot } }
            IconButton { objectName: "togRecommend"; icon: "🛒"; captionKey: "ShopTitle"; action: "OnClick"; Script { type: "ShopEntrance" } }
            IconButton {
                id: vipButton

                objectName: "togMyService"
                icon: "SpriteAtlas/VIP/Badge2"
                captionKey: "LobbyVip"
                action: "OnClick"

                Script { type: "VipEntrance" }
                Script { type: "UIVIPTimeoutBubble"; set: ({ m_Bubble: m_BubbleHint, m_Day: 3, m_TimeMS: 4000 }) }
                RedDot { Script { type: "UIVIPHint"; set: ({ m_TimerInterval: 2000 }) } }
            }
            IconButton { objectName: "leaderboard"; icon: "🏅"; captionKey: "LobbyRanks"; action: "OnClickRank" }
        }
    }
    MissionBubble { targets: [missionsButton] }
    UIBubbleHint { id: m_BubbleHint; textWidth: 180 }
    Item {
        id: guideSteps

        anchors.fill: parent

        // Where the tour's speech stands: beside the tiles that it tells of, each of which its step lights.
        Item { id: tilesSpeech; x: parent.width / 2 - 260; y: parent.height / 2 + 60 }

        Script { type: "UIGuideStep"; set: ({ _guideName: "Guide_Lobby", _step: 0, _clickRect: null, _speakerPos: null }) }
        Script { type: "UIGuideStep"; set: ({ _guideName: "Guide_Lobby", _step: 1, _clickRect: playTile, _speakerPos: tilesSpeech }) }
        Script { type: "UIGuideStep"; set: ({ _guideName: "Guide_Lobby", _step: 2, _clickRect: adventureTile, _speakerPos: tilesSpeech }) }
    }
}
