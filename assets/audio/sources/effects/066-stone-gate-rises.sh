at 0 0 clatter 8.6 450 210
at 0 -5 hiss 8.5 40 200
at 0.5 -13 crackle 8 30 2000
at 3,6,8 -1 thud 75 0.6
echoing 60
level -2
