every 0 0.07 7 -4 click 1700
at 0.1 -9 slide 0.45 900
at 0.56 -2 wood 240 0.12
at 0.62 -5 metal 1760 0.5
level -3
