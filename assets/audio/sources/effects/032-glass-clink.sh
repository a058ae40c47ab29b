at 0 0 glass 1850 0.5
at 0.11 -5 glass 2240 0.55
level -3
