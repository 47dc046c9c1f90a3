import Kit.Native

// Qt's rectangle, drawn in one piece however the canvas is scaled (RectangleItem.h says why). As a type of the kit it
// hides Qt's own of the same name.
RectangleItem {}
