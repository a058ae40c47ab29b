at 0 0 swish 0.55 80 1000
at 0.2 -9 hiss 1.2 150 1500 + tremolo 11 50
at 0.15 -6 crackle 1.3 22 2600
level -2
