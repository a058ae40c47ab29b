at 0,0.55 0 crackle 0.3 800 1100
at 0,0.55 -4 thud 115 0.15
at 0.85 -7 clatter 0.4 60 800
