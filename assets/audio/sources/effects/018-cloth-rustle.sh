at 0 0 swish 0.28 400 3500
at 0.18 -2 swish 0.36 250 2400
at 0.03 -12 crackle 0.45 160 2000
level -4
