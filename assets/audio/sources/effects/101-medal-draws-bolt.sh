at 0 -4 metal 2100 0.14
at 0.2 -8 slide 0.3 900
at 0.5 -2 metal 420 0.18
at 0.75 0 bell 1320 1.1
