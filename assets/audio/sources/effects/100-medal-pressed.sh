at 0 -10 motor 0.8 110 9
every 0.05 0.09 7 -8 click 1700
at 0.7 -2 thud 120 0.15
at 0.9,1.02,1.1 -4 metal 2300 0.18
level -2
