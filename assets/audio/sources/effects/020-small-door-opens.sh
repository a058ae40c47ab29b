at 0 0 click 1400
at 0.01 -3 wood 420 0.09
at 0.07 -10 creak 0.26 110 170 820
at 0.36 -8 wood 280 0.12
