at 0 0 wood 270 0.12
at 0.11 -3 wood 245 0.14
at 0.11 -14 glass 1400 0.18
level -2
