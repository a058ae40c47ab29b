at 0 -2 metal 1550 0.17
at 0.15,0.52 -5 creak 0.27 75 40 1350
at 0.82 0 metal 820 0.25
echoing 35
level -1
