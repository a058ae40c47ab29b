at 0 -2 wood 300 0.12
at 0.05 -9 creak 0.45 70 120 700
at 0.15,0.29,0.47 0 bell 1760 1
at 0.22,0.38 -4 bell 2217 0.9
level -1
