at 0,0.45 -9 metal 1400 0.1
at 0.01,0.46 0 crackle 0.28 1100 1500
at 0.75 -6 thud 150 0.1
level -2
