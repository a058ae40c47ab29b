at 0,0.5,1 0 creak 0.25 140 190 1250
at 0.25,0.75 -4 creak 0.23 170 120 1000
at 0 -9 hiss 1.25 1800 6500 + tremolo 4 85
at 1.32 -1 wood 290 0.15
level -2
