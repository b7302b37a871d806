{
 "shader": "Sprites/Default"
}
