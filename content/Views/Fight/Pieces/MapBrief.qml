import Kit

Panel {
    id: brief
    property bool shown: false
    width: 460
    padding: 24
    align: Qt.AlignHCenter
    visible: scale > 0
    scale: shown ? 1 : 0

    Behavior on scale { NumberAnimation { duration: 300; easing.type: brief.shown ? Easing.OutBack : Easing.InQuad } }

    data: Script { type: "FightMapBriefInfo" }

    Label { id: _vipTitle; color: Theme.orange }
    Label { id: _title; wrap: true; color: Theme.muted }
    Label { id: _grideName; role: Label.Title }
    Sprite { id: _review; size: 128 }
    HBox {
        Pill { id: _difficulty; icon: "⭐"; color: Theme.row }
        Pill { id: _peiceCount; icon: "🧩"; color: Theme.row }
        Pill { id: _timeLimite; icon: "⏱️"; color: Theme.row }
    }
    Label { id: _labCountDown; role: Label.Caption }
}
