at 0 -3 slide 0.5 1500 + tremolo 30 60
at 0.46 0 metal 490 0.24
echoing 40
level -2
