at 0 0 crackle 0.6 500 4200
at 0 -5 swish 0.6 900 6000 + tremolo 13 50
level -4
