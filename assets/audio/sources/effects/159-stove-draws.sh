at 0 -3 metal 275 0.25
at 0.15 -3 swish 3.7 70 750
at 0.3 0 crackle 3.5 28 2100
level -2
