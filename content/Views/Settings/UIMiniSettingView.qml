import Kit
import "Pieces"

Dialog {
    titleKey: "SettingsTitle"
    panelWidth: 520
    spacing: Theme.gap

    Script { type: "UIMiniSettingView" }
    SettingRow { icon: "🔊"; textKey: "SettingSound"; Switch { id: m_sound; action: "OnSoundValueChange" } }
    SettingRow { icon: "🎵"; textKey: "SettingMusic"; Switch { id: m_music; action: "OnMusicValueChange" } }
    SettingRow { icon: "🖥️"; textKey: "SettingFullScreen"; Switch { id: m_fullScreen; action: "OnFullScreenChange" } }
    SettingRow { icon: "📍"; textKey: "SettingLocation"; Switch { id: m_geo; action: "OnGeoChange" } }
}
