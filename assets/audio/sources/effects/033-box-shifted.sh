at 0 -4 thud 140 0.1
at 0.03 -3 slide 0.35 750
at 0.36 0 thud 120 0.18
