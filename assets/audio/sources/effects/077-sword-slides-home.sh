at 0 -3 slide 0.35 900
at 0.35 0 metal 520 0.3
echoing 50
level -1
