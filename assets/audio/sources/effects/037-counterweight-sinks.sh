at 0.1 -5 creak 1.1 22 48 400
every 0.15 0.13 8 -7 wood 560 0.05
at 1.25 0 thud 110 0.3
at 1.3 -9 bubbles 0.5 30 700
level -1
