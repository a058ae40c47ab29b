at 0 -3 motor 7.8 46 2
at 0.2 -7 slide 7.5 240
at 7.4 0 metal 130 0.9
at 8 -9 motor 7.4 130 9
at 15.1 -4 metal 320 0.5
echoing 60
level -3
