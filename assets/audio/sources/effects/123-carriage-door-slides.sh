at 0 -4 click 1600
at 0.06 -3 slide 0.55 420
at 0.06 -14 clatter 0.5 26 1100
at 0.6 0 wood 165 0.16
level -4
