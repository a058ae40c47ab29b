at 0 0 wood 1150 0.05
at 0.05 -6 click 1600
level -7
