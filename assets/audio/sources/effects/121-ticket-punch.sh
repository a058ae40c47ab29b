at 0 -8 creak 0.07 200 300 2300
at 0.07 0 click 2000
at 0.07 -5 crackle 0.06 900 2800
at 0.2 -7 metal 1900 0.1
