at 0.15,0.3 -4 click 4200
at 0.35 0 swish 1.4 90 1600
at 0.5 -4 crackle 2 34 2000
echoing 45
level -1
