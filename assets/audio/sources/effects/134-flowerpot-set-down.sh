at 0 0 glass 590 0.16
at 0.07 -7 glass 610 0.12
at 0 -9 crackle 0.16 300 1700
