at 0 -4 click 2200
at 0.05 -10 motor 0.6 100 2
at 0.08 -10 glass 1900 0.4
level -8
