at 0 -7 clatter 0.2 70 3400
at 0.26 -10 creak 0.16 60 120 1900
at 0.42 0 metal 610 0.17
at 0.42 -3 wood 240 0.14
echoing 25
