{
 "shader": "Skeleton/Masked"
}
