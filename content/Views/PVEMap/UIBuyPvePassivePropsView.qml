import Kit
import "Pieces"

PropsOffer {
    id: offer

    row: GoodsOffer { Script { type: "PassiveSkillPropsGoodsItem" } }

    Script { type: "BaseBuyPvePropsView"; set: ({ _title: offer.titleBanner }) }
}
