import Kit

// What shows behind the views, and while none is open.
Item {
    Script { type: "Main" }
    Backdrop {}
}
