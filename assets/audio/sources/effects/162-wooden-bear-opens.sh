at 0 -3 wood 520 0.08
at 0.1 -3 wood 400 0.08
at 0.2 0 wood 270 0.12
at 0.32 -6 creak 0.35 70 130 700
level -5
