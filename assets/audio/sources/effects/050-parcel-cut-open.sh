at 0 -9 swish 0.1 3000 9000
at 0.08 0 click 3600
at 0.08 -8 metal 2200 0.1
at 0.28 -3 crackle 0.35 380 3000
at 0.55 -5 crackle 0.35 240 2400
level -2
