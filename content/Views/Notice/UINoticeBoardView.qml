import Kit
import "../../Scenes/Pieces"

Dialog {
    titleKey: "NoticeBoardTitle"
    panelWidth: 820
    panelHeight: 480

    Script { type: "UINoticeBoardView" }
    NoticePages { id: _uINoticeBoard }
}
