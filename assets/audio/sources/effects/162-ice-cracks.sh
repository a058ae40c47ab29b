at 0 0 click 3600
at 0.02 -3 crackle 0.4 130 3600
at 0.05 -11 tone 0.22 sine 2200-600
at 0.3 -7 jingle 0.5 30 3800
level -1
