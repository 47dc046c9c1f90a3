import Kit
import "Pieces"

PropsOffer {
    id: offer

    row: GoodsOffer { Script { type: "InFightingSkillPropsGoodsItem" } }

    Script { type: "UIBuyPvePropsInFightingView"; set: ({ _title: offer.titleBanner, _goodsCategory: "LevelProps" }) }
}
