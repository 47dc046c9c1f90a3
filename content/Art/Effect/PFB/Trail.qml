import Kit

Sprite { sprite: "Kit/Effects/Spark.svg"; size: 26; color: Theme.gold }
