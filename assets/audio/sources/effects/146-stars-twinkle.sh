at 0 0 ring 1.8 9 0.12 "b ^f' ^c' a' e'"
echoing 70
level -4
