at 0,0.24 -3 slide 0.18 1500
at 0.46 0 crackle 0.12 900 1900
at 0.66 -4 metal 620 0.2
