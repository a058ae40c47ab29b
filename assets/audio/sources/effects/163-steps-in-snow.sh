at 0,0.84 0 crackle 0.26 1500 1000
at 0.42 -1 crackle 0.26 1500 1250
at 0.04,0.46,0.88 -10 creak 0.16 90 60 800
level -3
