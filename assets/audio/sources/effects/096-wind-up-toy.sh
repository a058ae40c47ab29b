every 0 0.05 5 -2 click 2700
at 0.35 -7 motor 1.3 260 22
every 0.4 0.14 8 -3 metal 1500 0.05
level -3
