at 0 0 clatter 1.3 420 260
at 0 -11 crackle 1.3 140 1800
at 1.2 -1 thud 95 0.3
