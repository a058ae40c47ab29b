at 0 0 metal 240 0.35
at 0.05 -7 motor 15.6 60 0.5
at 0.3 -19 clatter 15 9 1300
at 15.4 -4 click 1100
level -5
