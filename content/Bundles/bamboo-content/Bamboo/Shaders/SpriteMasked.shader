{
 "shader": "Sprites/Masked"
}
