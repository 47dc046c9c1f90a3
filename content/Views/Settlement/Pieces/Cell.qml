import Kit

Label { Layout.preferredWidth: 150; centered: true; shrink: true }
