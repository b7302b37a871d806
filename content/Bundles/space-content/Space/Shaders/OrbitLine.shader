{"shader": "Sprites/Default"}
