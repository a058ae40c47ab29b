at 0 0 metal 410 0.22
at 0.08 -8 creak 0.4 150 260 1150
at 0.46 -8 metal 270 0.28
level -2
