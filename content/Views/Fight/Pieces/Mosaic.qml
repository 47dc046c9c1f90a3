import Kit

// A whole board in one item. `dabs` has a character for each cell, row by row.
Canvas {
    property int columns: 1
    property string dabs
    readonly property var tones: ({
        "0": Theme.red, "1": Theme.orange, "2": Theme.green, "3": Theme.blue, "4": Theme.violet, "5": "#f7c531", "6": "#f27fbd",
        "*": "#a8dcfa", "#": "#8a83a8"
    })

    onDabsChanged: requestPaint()
    onPaint: {
        const brush = getContext("2d")
        brush.reset()
        const rows = dabs.length / columns
        const tall = Math.floor(height / rows), wide = Math.floor(Math.min(width / columns, 1.5 * tall))
        brush.translate(Math.round((width - columns * wide) / 2), Math.round((height - rows * tall) / 2))
        for (let index = 0; index < dabs.length; ++index) {
            if (dabs[index] === ".")
                continue
            brush.fillStyle = tones[dabs[index]]
            brush.fillRect(index % columns * wide, Math.floor(index / columns) * tall, wide - 1, tall - 1)
        }
    }
}
