import Kit
import "Pieces"

Dialog {
    titleKey: "SettingsTitle"
    panelWidth: 920

    Script { type: "UISettingView" }
    GridLayout {
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        SettingRow { icon: "🔊"; textKey: "SettingSound"; Switch { id: m_sound; action: "OnSoundValueChange" } }
        SettingRow { icon: "🎵"; textKey: "SettingMusic"; Switch { id: m_music; action: "OnMusicValueChange" } }
        SettingRow { icon: "✨"; textKey: "SettingEffects"; Switch { id: m_effect; action: "OnEffectChange" } }
        SettingRow { icon: "🖥️"; textKey: "SettingFullScreen"; Switch { id: m_fullScreen; action: "OnFullScreenChange" } }
        SettingRow { icon: "💬"; textKey: "SettingMissionHints"; Switch { id: m_MissionHintBubble; action: "OnMissionHintBubble" } }
        SettingRow { icon: "📶"; textKey: "SettingPingHints"; Switch { id: m_PingHint; action: "OnPingHintBubble" } }
        SettingRow {
            Layout.columnSpan: 2
            icon: "🎨"
            textKey: "SettingQuality"

            Dropdown { id: m_quality; Layout.preferredHeight: 46; action: "OnQualityLevelChange" }
        }
        ListRow {
            Layout.columnSpan: 2

            Sprite { sprite: "👤"; size: 32 }
            Label { id: m_accountInfo; Layout.fillWidth: true }
            HBox {
                id: m_btnBindAccount

                Layout.fillWidth: false

                Label { id: m_linkWhy; Layout.maximumWidth: 250; role: Label.Caption; wrap: true }
                Button { textKey: "BindAccount"; small: true; primary: true; action: "OnClickOpen"; argument: "UILoginWrapperView" }
            }
            Button { id: logout; textKey: "SettingSignOut"; small: true; action: "OnClickLogout" }
        }
    }
    HBox {
        Button { id: giftCode; textKey: "SettingGiftCode"; icon: "🎁"; small: true; action: "OnClickOpen"; argument: "UIGiftCodeView" }
        Button { id: advice; textKey: "AdviceTitle"; icon: "💡"; small: true; action: "OnClickOpen"; argument: "UIAdviceView" }
        Button { id: report; textKey: "BugReportTitle"; icon: "🐞"; small: true; action: "OnClickOpen"; argument: "UIBugReportView" }
        Spacer {}
        Button { id: quit; textKey: "SettingQuit"; color: Theme.red; small: true; action: "OnClickQuit" }
    }
    Label { role: Label.Caption; Script { type: "VersionInfo" } }
}
