import Kit
import "Pieces"

// One renewal offer.
OfferCard {
    implicitWidth: 180
    implicitHeight: 230

    Script { type: "UIVIPRenewItem" }
}
