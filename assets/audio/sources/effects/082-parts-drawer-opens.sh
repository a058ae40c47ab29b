at 0 -4 slide 0.34 620
at 0.3 0 wood 240 0.12
at 0.31 -10 clatter 0.24 60 3200
at 0.36 -14 metal 2100 0.3
level -2
