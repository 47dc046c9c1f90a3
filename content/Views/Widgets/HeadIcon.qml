import Kit
import "Pieces"

Head {
    id: head

    Script { type: "HeadIcon"; set: ({ m_bIsSelf: head.isSelf }) }
}
