at 0 -3 click 2300
at 0.04 0 metal 255 0.35 + tremolo 28 50
at 0.12 -11 creak 0.28 200 150 980
level -2
