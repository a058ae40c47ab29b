at 0 -6 motor 4.8 52 3
every 0.05 0.25 18 -3 wood 470 0.07
every 0.17 0.25 18 -8 metal 930 0.06
at 4.65 0 wood 160 0.25
level -3
