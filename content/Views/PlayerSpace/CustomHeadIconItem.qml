import Kit
import "../Common"
import "Pieces"

ChoiceTile {
    id: _btnToggle

    action: "OnClick"

    Script { type: "CustomHeadIconItem" }
    Sprite { id: m_RawImage; anchors.centerIn: parent; size: 80; radius: 40; visible: false }
    Spinner { id: m_Wait; anchors.centerIn: parent; visible: false; color: Theme.lip }
    Column {
        id: _add

        anchors.centerIn: parent
        spacing: 2

        Glyph { anchors.horizontalCenter: parent.horizontalCenter; sign: Glyph.Plus; size: 30; color: Theme.blue }
        Label { anchors.horizontalCenter: parent.horizontalCenter; role: Label.Caption; textKey: "HeadAddPhoto"; color: Theme.blue }
    }
}
