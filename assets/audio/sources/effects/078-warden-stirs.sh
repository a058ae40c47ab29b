at 0.6 0 thud 85 0.5
at 0.7 -7 clatter 0.7 60 900
echoing 65
level -2
