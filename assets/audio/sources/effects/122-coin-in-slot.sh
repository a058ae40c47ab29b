at 0 0 glass 3100 0.2
at 0.1 -10 slide 0.25 4200
at 0.36,0.45,0.51 -3 metal 2050 0.16
at 0.55 -5 wood 350 0.1
level -2
