at 0 -6 slide 0.24 1900
at 0.22 0 metal 390 0.25
at 0.45 -5 creak 0.8 40 95 460
at 0.5 -13 swish 1 150 1600
echoing 40
