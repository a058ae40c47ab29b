at 0 -13 motor 7.6 190 16
every 0 0.5 15 0 wood 1050 0.06
every 0.25 0.5 15 -2 wood 790 0.07
at 0 -14 clatter 7.5 35 2600
level -4
