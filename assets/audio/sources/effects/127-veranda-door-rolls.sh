at 0 -3 click 1800
at 0.04 -2 slide 0.8 280 + tremolo 14 45
at 0.4 -9 swish 1.4 400 4000
at 0.8 0 thud 150 0.14
level -2
