at 0 -3 wood 820 0.07
at 0.09 0 ring 0.4 13 0.1 "g"
level -2
