at 0 0 wood 150 0.2
at 0.03 -6 motor 4.2 72 6
at 0.1 -9 clatter 4.1 26 900
at 4.1 -1 thud 110 0.3
level -2
