import Kit
import "../../Widgets"

HBox {
    DivisionIcon { size: 92 }
    VBox {
        Layout.fillWidth: false
        spacing: 2

        DivisionLabel { role: Label.Heading }
        DivisionStar {}
    }
    Spacer {}
}
