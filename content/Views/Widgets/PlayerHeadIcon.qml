import Kit
import "Pieces"

Head {
    id: head

    Script { type: "PlayerHeadIcon"; set: ({ m_bIsSelf: head.isSelf }) }
}
