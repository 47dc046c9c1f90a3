import Kit

// One named animation of an `Animator`. Its children run together.
ParallelAnimation {
    property string name: "newAnimation"
    property int times: 1   // 0 for ever
    property string action  // the handler that is called when it has played to its end
}
