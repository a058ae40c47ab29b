at 0 0 puff 1.1 90 2200
at 0.1 -5 crackle 1.4 40 1900
echoing 50
