every 0 0.06 5 0 metal 1350 0.05
every 0.48 0.06 5 0 metal 1450 0.05
at 0.82 -2 wood 380 0.09
level -1
