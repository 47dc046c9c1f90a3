import Kit

// Holds named `Clip`s beside its children, for the C++ class of the same name to play.
Item {
    id: animator

    readonly property string widget: "Animator"
    property string initial
    property string current
    property var clips: []
    readonly property var actions: clips.reduce((all, clip) => clip.action ? Object.assign(all, { [clip.name]: clip.action }) : all, {})

    signal clipEnded

    function play(name, times) {
        const clip = clips.find(clip => clip.name === name)
        if (!clip)
            return false
        stop()
        const rounds = times < 0 ? clip.times : times
        clip.loops = rounds === 0 ? Animation.Infinite : rounds
        current = name
        clip.start()
        return true
    }

    function stop() {
        current = ""
        clips.forEach(clip => clip.stop())
    }

    // Not a binding, since `resources` announces no changes.
    Component.onCompleted: {
        clips = Array.prototype.filter.call(resources, child => child instanceof Clip)
        clips.forEach(clip => clip.finished.connect(() => {
            if (current === clip.name)
                clipEnded()
        }))
    }
}
