import Kit

View {
    formType: "Top"
    freezesInput: false

    Script { type: "UIUnlockAchievementView" }
    Glow { anchors.centerIn: parent; width: 420; height: 420; rays: true }
    Sprite { anchors.centerIn: parent; size: 140; sprite: "🏅" }
    Banner { anchors { centerIn: parent; verticalCenterOffset: 130 } textKey: "AchievementUnlockedTitle" }
}
