at 0 -2 clatter 7.6 300 170
at 0 -9 creak 7.4 14 9 240
at 2,4,6,7.4 0 thud 85 0.5
echoing 65
level -2
