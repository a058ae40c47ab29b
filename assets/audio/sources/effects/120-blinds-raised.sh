at 0 0 clatter 0.7 130 2100
at 0 -10 creak 0.65 240 420 1600
at 0.68 -3 click 1500
level -3
