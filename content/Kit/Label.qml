import Kit

// A text. Too long for its width, it elides; or it wraps, also inside a word, or shrinks.
Text {
    id: label

    enum Role { Title, Heading, Strong, Body, Caption }

    readonly property string widget: "Label"
    property string textKey
    property int role: Label.Body
    property int size: [44, 30, 24, 20, 16][role]
    property bool wrap: false
    property bool shrink: false
    property bool centered: wrap && parent?.align === Qt.AlignHCenter
    property bool markup: false  // never for what a player typed
    property color outline: "transparent"
    property color shadow: "transparent"
    // Each glyph blends four colours from its corners, in place of `color`: top left, top right, bottom left, bottom
    // right. The script `TextGradient` sets them.
    property var gradient: []
    property color plain
    property bool painted: false

    onGradientChanged: {
        if (gradient.length === 4 && !painted) {
            plain = color
            color = "transparent"
        } else if (gradient.length !== 4 && painted) {
            color = plain
        }
        painted = gradient.length === 4
    }

    // The text before its markup is applied. The code sets it, and then calls one of the two functions.
    property string source: keyed
    readonly property string keyed: textKey ? (Stage.textRevision, Stage.text(label, textKey)) : ""
    // The room that a single line is cut to, between letters, given by an owner that sizes the label by the whole text;
    // -1 leaves the cut to the label's own width.
    property real fitWidth: -1
    readonly property string shown: markup ? Stage.styled(source) : fitWidth >= 0 && !wrap && !shrink ? Stage.elided(source, font, fitWidth) : source

    function showSource() {
        if (text !== shown)
            text = Qt.binding(() => shown)
    }

    function showKey() {
        source = Qt.binding(() => keyed)
        showSource()
    }

    Layout.fillWidth: wrap
    text: shown
    textFormat: markup ? Text.StyledText : Text.PlainText
    color: role === Label.Caption ? Theme.muted : Theme.ink
    font { family: Theme.font; bold: true; pixelSize: size; letterSpacing: shadow.a > 0 && size >= 24 ? 1 : 0 }
    fontSizeMode: shrink ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: 12
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    elide: wrap && maximumLineCount > 1000 ? Text.ElideNone : Text.ElideRight
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: wrap ? Text.AlignTop : Text.AlignVCenter
    // A big label with a shadow has an outline of its own colour, which makes it chunky.
    readonly property bool chunky: outline.a === 0 && shadow.a > 0 && size >= 24
    style: styleColor.a > 0 ? Text.Outline : Text.Normal
    styleColor: chunky ? color : outline

    // Its paint and shadow take no presses: a press does not look through them.
    Loader {
        anchors.fill: parent
        enabled: false
        active: label.gradient.length === 4 && !label.markup
        sourceComponent: GradientText { follows: label; corners: label.gradient }
    }
    Loader {
        z: -1
        y: Math.ceil(label.size / 20)
        enabled: false
        active: label.shadow.a > 0 && !label.markup
        sourceComponent: Text {
            width: label.width
            height: label.height
            text: label.text
            textFormat: Text.PlainText
            color: label.shadow
            font: label.font
            fontSizeMode: label.fontSizeMode
            minimumPixelSize: label.minimumPixelSize
            wrapMode: label.wrapMode
            elide: label.elide
            horizontalAlignment: label.horizontalAlignment
            verticalAlignment: label.verticalAlignment
            style: label.style
            styleColor: label.shadow
        }
    }
}
