at 0 0 thud 115 0.15
at 0.02 -8 puff 0.25 300 2000
at 0.14 -13 glass 2050 0.3
at 0.23 -16 glass 1720 0.3
at 0.1 -21 motor 1 100 2
level -2
