at 0,0.19 0 wood 155 0.14
at 0.02,0.21 -7 metal 470 0.08
at 0.03 -16 jingle 0.3 28 1800
level -2
