at 0 -4 creak 0.32 85 48 560
at 0.32 0 wood 165 0.18
level -2
