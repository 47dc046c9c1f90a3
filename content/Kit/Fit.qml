import Kit

// Fills its parent, but is never narrower than the design: on a squarer screen it shrinks its children instead.
Item {
    property real minimumWidth: 1280

    anchors.centerIn: parent
    scale: parent && parent.width > 0 ? Math.min(parent.width / minimumWidth, 1) : 1
    width: parent ? parent.width / scale : 0
    height: parent ? parent.height / scale : 0
}
