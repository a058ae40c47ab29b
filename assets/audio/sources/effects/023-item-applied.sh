at 0 -7 slide 0.18 1500
at 0.15 -2 click 2000
at 0.24 0 wood 560 0.1
at 0.24 -10 glass 1320 0.22
