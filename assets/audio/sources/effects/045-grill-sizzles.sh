at 0 -2 swish 1.2 90 1600
at 0.5 -3 crackle 4 40 2100
at 2 -9 hiss 2.6 3000 8000
at 3 -8 bubbles 1.5 24 900
level -3
