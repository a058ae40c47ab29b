at 0 0 click 3100
at 0.05 -9 creak 0.25 280 390 2000
at 0.3 -4 glass 1560 0.4
level -3
