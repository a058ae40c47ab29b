at 0 -3 slide 0.42 1700 + tremolo 7 50
at 0.38 0 thud 100 0.2
at 0.4 -12 crackle 0.3 200 3000
level -2
