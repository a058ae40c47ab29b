at 0 -6 creak 0.12 110 160 1400
at 0.12 0 metal 560 0.13
at 0.24 -1 wood 170 0.22
at 0.25 -17 jingle 0.3 30 2200
echoing 35
