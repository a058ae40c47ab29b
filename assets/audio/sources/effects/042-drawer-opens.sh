at 0 -7 wood 330 0.07
at 0.01 -4 slide 0.38 560
at 0.34 0 wood 215 0.14
at 0.35 -13 clatter 0.14 50 1700
level -1
