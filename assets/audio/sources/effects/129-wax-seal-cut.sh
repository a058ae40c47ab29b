at 0 -4 crackle 0.4 1300 2100 + tremolo 38 55
at 0.38 -4 click 2900
at 0.56 0 drip 340 0.09
at 0.56 -6 puff 0.08 600 4000
level -2
