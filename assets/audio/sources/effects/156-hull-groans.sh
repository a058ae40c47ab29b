at 0 0 creak 1.9 58 34 190
at 1.2 -12 metal 210 0.7
echoing 75
level -3
