at 0 -4 slide 0.32 1300
at 0.29 0 thud 175 0.14
echoing 35
level -1
