at 0 0 wood 185 0.2
at 0.14 -4 wood 255 0.16
at 0.24 -6 wood 220 0.18
at 0 -13 crackle 0.35 160 1500
level -1
