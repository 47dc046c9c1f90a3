import Kit
import "Pieces"

Item {
    Script { type: "LiveStartup" }
    Backdrop {}

    Fit {
        Logo { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -220 } }

        Row {
            id: _Cube

            anchors { centerIn: parent; verticalCenterOffset: 40 }
            spacing: 16

            Repeater {
                model: ["🍉", "🍋", "🍇", "🥝", "🍒"]

                Slab {
                    width: 76
                    height: 82

                    Sprite { anchors.centerIn: parent; sprite: modelData; size: 52 }
                    SequentialAnimation on y {
                        running: _Cube.visible
                        loops: Animation.Infinite

                        PauseAnimation { duration: 120 * index }
                        NumberAnimation { from: 0; to: -28; duration: 220; easing.type: Easing.OutQuad }
                        NumberAnimation { from: -28; to: 0; duration: 220; easing.type: Easing.InQuad }
                        PauseAnimation { duration: 120 * (7 - index) }
                    }
                }
            }
        }
        Panel {
            id: _noticePanel

            anchors { centerIn: parent; verticalCenterOffset: 26 }
            width: 720
            height: 236
            padding: Theme.margin
            visible: false

            NoticePages { id: _uINoticeBoard }
        }
        Tag {
            anchors { right: _noticePanel.right; verticalCenter: _noticePanel.top; rightMargin: 28 }
            visible: _noticePanel.visible
            textKey: "STR_NOTICE_TEXT"
        }

        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
            width: 720
            height: 124
            radius: 24
            color: Theme.glass

            Label { id: _progressHint; x: 28; y: 16; width: 380; role: Label.Strong; color: "white" }
            Rectangle { id: track; x: 28; y: 56; width: parent.width - 56; height: 18; radius: 9; color: Theme.glass }
            Item {
                id: _loadingProgressDisplay

                anchors.fill: track
                visible: false

                Script { type: "AssetBundleLoadingProgressBar" }
                ProgressBar { id: _downloadedProgressBar; anchors.fill: parent; color: Theme.gold; trackColor: "transparent" }
                HBox {
                    anchors { right: parent.right; bottom: parent.top; bottomMargin: 12 }

                    Label { id: _downloadSpeed; role: Label.Caption; color: "white" }
                    Label { id: _downloadedFileSizeText; role: Label.Caption; color: "white" }
                    Label { id: _downloadedPercentText; color: Theme.gold }
                }
            }
            Item {
                id: _upgradeProgressBar

                anchors.fill: track
                visible: false

                Script { type: "SimpleProgressBar"; set: ({ _downloadedProgressBar: packageBar }) }
                ProgressBar { id: packageBar; anchors.fill: parent; color: Theme.gold; trackColor: "transparent" }
                Label { id: _progress; anchors { right: parent.right; bottom: parent.top; bottomMargin: 12 } color: Theme.gold }
            }
            Item {
                id: _Tips

                anchors { left: track.left; right: track.right; top: track.bottom; bottom: parent.bottom }
                visible: false

                Script { type: "LiveTips"; set: ({ m_TimerInterval: 4000 }) }
                Label { id: m_Tips; anchors.fill: parent; centered: true; color: "white" }
            }
        }
        HBox {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -28 }

            Label { id: _HelpTipsText; role: Label.Caption; color: Theme.ink }
            Button { id: _btnJoinTavixGroup; visible: false; small: true; textKey: "STR_JOIN_GROUP"; action: "OnClickTavix" }
        }
        Panel {
            id: _info

            anchors { centerIn: parent; verticalCenterOffset: 134 }
            visible: false
            color: Theme.red

            Label { id: _infoHint; color: "white" }
        }
    }

    Dialog {
        id: _privacyBoard

        visible: false
        titleKey: "STR_PRIVACY_TITLE"
        closeAction: ""

        Script { type: "PrivacyBoard"; set: ({ _button: null, OnAgree: "PreLoadResource" }) }
        Label { textKey: "STR_PRIVACY_TEXT"; wrap: true }
        HBox {
            Button { textKey: "STR_PRIVACY_POLICY"; small: true; color: Theme.row; action: "OnClickPrivacy" }
            Button { textKey: "STR_PRIVACY_SERVICE"; small: true; color: Theme.row; action: "OnClickService" }
        }
        HBox {
            Button { textKey: "STR_QUIT"; action: "OnClickQuit" }
            Button { textKey: "STR_PRIVACY_AGREE"; primary: true; action: "OnClickAgree" }
        }
    }
    Dialog {
        id: _upgradeDialog

        visible: false
        titleKey: "STR_UPGRADE_TITLE"
        closeAction: ""

        Label { id: _upgradeLastVersion; role: Label.Heading }
        Label { id: _upgradeCurrentVersion; color: Theme.muted }
        Button { textKey: "STR_UPGRADE_BTN_TEXT"; primary: true; action: "OnClickUpgradeBtn" }
    }
    Dialog {
        id: _downloadConsent

        visible: false
        titleKey: "STR_DOWNLOAD_TITLE"
        closeAction: ""

        Label { id: _resourceSizeHint; wrap: true }
        HBox {
            Button { textKey: "STR_QUIT"; action: "OnClickQuit" }
            Button { textKey: "STR_DOWNLOAD_BTN_TEXT"; primary: true; action: "OnClickAgreeDownloadAssets" }
        }
    }
    Dialog {
        id: _silentDialog

        visible: false
        titleKey: "STR_SILENT_TITLE"
        closeAction: ""

        Label { textKey: "STR_SILENT_TEXT"; wrap: true }
        Button { textKey: "STR_QUIT"; action: "OnClickQuit" }
    }
    Dialog {
        id: _AuthHintDialog

        visible: false
        titleKey: "STR_AUTH_TITLE"
        closeAction: ""

        Label { textKey: "STR_AUTH_TEXT"; wrap: true }
        Button { textKey: "STR_AUTH_BTN_TEXT"; primary: true; action: "LoadLobby" }
    }
}
