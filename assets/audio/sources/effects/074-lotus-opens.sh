at 0.8 -7 clatter 6.8 260 420
at 2 0 ring 6 8 2 "d g b"
at 7.6 -4 thud 130 0.3
echoing 65
level -4
