import Kit
import "../../Widgets"

Panel {
    align: Qt.AlignHCenter
    data: Script { type: "BaseFightPlayerDivisionBriefInfo" }

    HBox { HeadIcon { id: _headIcon; size: 56 } DivisionIcon { size: 56 } }
    DivisionLabel {}
    DivisionStar { size: 20 }
    Label { id: _familyName; role: Label.Caption }
}
