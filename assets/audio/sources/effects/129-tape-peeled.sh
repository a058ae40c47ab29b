at 0 0 crackle 0.55 1300 2100 + tremolo 38 55
at 0.5 -4 click 2900
level -3
