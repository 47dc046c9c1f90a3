import Kit
import "../../Widgets"

Panel {
    align: Qt.AlignHCenter
    data: Script { type: "BaseFightPlayerScoreBriefInfo" }

    HBox { HeadIcon { id: _headIcon; size: 56 } ScoreIcon {} }
    ScoreLevelLabel {}
    Label { id: _winRate; role: Label.Caption }
    Label { id: _familyName; role: Label.Caption }
}
