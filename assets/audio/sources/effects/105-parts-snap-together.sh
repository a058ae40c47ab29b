at 0 -9 slide 0.12 1900
at 0.11 -2 click 2500
at 0.16 0 wood 680 0.07
at 0.16 -3 click 3400
