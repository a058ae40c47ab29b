at 0 -4 metal 420 0.2
at 0.15 0 clatter 1.2 480 300
at 1.25 -1 thud 95 0.35
echoing 55
level -1
