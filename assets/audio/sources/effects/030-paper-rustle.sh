at 0 0 crackle 0.3 420 3400
at 0.22 -2 crackle 0.32 260 2600
at 0 -12 swish 0.5 1500 7000
level -3
