import Kit
import "../../Widgets"

// A player's place, head and name on a board; the board's own columns follow, and `front` goes before the head.
ListRow {
    id: row

    default property alias columns: tail.data
    property alias front: lead.data
    property alias badge: m_Index.data  // laid over the place, outside the row's columns
    property bool placed: true
    property int podium: 0  // 1 to 3 for the first three places

    Layout.preferredHeight: 76
    action: "OnClickItem"
    color: highlighted ? Theme.highlight : [Theme.row, "#fff0b3", "#eef0f5", "#f8e1cc"][podium]

    RankIndex { id: m_Index; visible: row.placed }
    // Out of the row while it holds nothing, so that its spacing goes to the name.
    HBox { id: lead; visible: children.length > 0; spacing: Theme.margin }
    HeadIcon { id: m_HeadIcon; size: 56 }
    PlayerSexIcon { id: m_TogSex; size: 20 }
    // The room that the columns leave, the same in every row whatever the name's length: a long one elides.
    // At the size of the row's other texts, so that a name of a usual length shows whole beside a VIP's badge.
    NicknameLabel { id: m_labNickName; Layout.fillWidth: true; Layout.minimumWidth: 120; Layout.preferredWidth: 120; size: 20 }
    HBox { id: tail; spacing: 2 * Theme.gap }
}
