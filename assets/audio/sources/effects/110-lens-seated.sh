at 0 -10 slide 0.25 3200
at 0.23 -3 click 1700
at 0.23 0 glass 1170 0.8
level -2
