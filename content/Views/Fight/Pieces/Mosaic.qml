import Kit

// A whole board in one item. `dabs` has a character for each cell, row by row.
Canvas {
    property int columns: 1
    property string dabs
    // By the character's code: a digit is a face, "*" a frozen cell, "#" no ordinary piece.
    readonly property var tones: [
        [48, Theme.red], [49, Theme.orange], [50, Theme.green], [51, Theme.blue], [52, Theme.violet], [53, "#f7c531"],
        [54, "#f27fbd"], [42, "#a8dcfa"], [35, "#8a83a8"]
    ]

    onDabsChanged: requestPaint()
    // Each read of a string property makes a new script string, and each character taken from one another; so the
    // text is read once, and looked at by its codes, one colour at a time. A rival's move then costs no collection.
    onPaint: {
        const brush = getContext("2d")
        brush.reset()
        const cells = dabs, count = cells.length, across = Math.max(1, columns)
        if (count === 0)
            return
        const rows = Math.ceil(count / across)
        const tall = Math.floor(height / rows), wide = Math.floor(Math.min(width / across, 1.5 * tall))
        brush.translate(Math.round((width - across * wide) / 2), Math.round((height - rows * tall) / 2))
        const codes = new Array(count)
        for (let index = 0; index < count; ++index)
            codes[index] = cells.charCodeAt(index)
        const palette = tones
        for (let tone = 0; tone < palette.length; ++tone) {
            const code = palette[tone][0]
            brush.fillStyle = palette[tone][1]
            for (let index = 0; index < count; ++index) {
                if (codes[index] === code)
                    brush.fillRect(index % across * wide, Math.floor(index / across) * tall, wide - 1, tall - 1)
            }
        }
    }
}
