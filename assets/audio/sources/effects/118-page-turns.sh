at 0 -4 crackle 0.15 260 3800
at 0.08 0 swish 0.3 1100 6500
at 0.35 -6 puff 0.08 300 2500
level -5
