at 0 0 crackle 0.32 2200 2800
at 0.42 -7 hiss 0.55 2500 9000
level -3
