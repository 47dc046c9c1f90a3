import Kit

Pop {
    implicitWidth: 145
    implicitHeight: 145
    count: 10
    color: "#ff9d5c"

    Script { type: "AutoFreeResource"; set: ({ WaitSeconds: 0.5 }) }
}
