import Kit

// A picture; SpriteItem.h lists its properties. As a type of the kit it hides Qt's own of the same name.
SpriteItem {}
