import Kit
import "Pieces"

// One day's first-purchase offer.
OfferCard {
    Script { type: "UIFirstPayItem" }
}
