at 0,0.42 -2 creak 0.34 170 290 900
at 0.82 0 metal 290 0.4
echoing 40
level -2
