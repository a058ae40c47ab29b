at 0 0 thud 125 0.13
at 0.05 -10 creak 0.12 45 30 330
at 0.17 -1 thud 98 0.2
level -2
