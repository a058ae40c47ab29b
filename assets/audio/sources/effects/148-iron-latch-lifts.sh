at 0 -7 slide 0.13 1600
at 0.11 0 metal 345 0.3
at 0.24 -7 metal 515 0.16
level -1
