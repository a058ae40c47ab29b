at 0 0 hiss 14.5 45 800 + fade t 1 14.5 9
at 0.4 -6 crackle 11 260 800
at 1 -19 tone 13 sawtooth 110-620 + fade t 3 13 7
level -1
