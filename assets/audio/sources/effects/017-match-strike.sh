at 0 -2 crackle 0.18 900 3500
at 0.14 0 puff 0.8 500 6000
at 0.3 -12 crackle 0.7 25 3000
