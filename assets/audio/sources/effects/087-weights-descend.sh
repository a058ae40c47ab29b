at 0 -7 jingle 6.1 26 2100
every 0 0.2 30 -6 wood 590 0.05
at 0.1 -10 creak 6 32 20 410
at 6 0 thud 105 0.35
level -3
