import Kit

Pop {
    implicitWidth: 320
    implicitHeight: 320
    count: 14
    color: Theme.orange

    Script { type: "AutoFreeResource"; set: ({ WaitSeconds: 0.5 }) }
}
