import Kit

Cell { role: Label.Caption }
