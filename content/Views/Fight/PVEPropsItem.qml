import Kit
import "Pieces"

PropsButton {
    Script { type: "PVEPropsItem" }
}
