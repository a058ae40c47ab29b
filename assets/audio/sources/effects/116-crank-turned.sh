every 0 0.11 8 -3 wood 640 0.06
at 0,0.45 -7 creak 0.38 60 105 780
at 0.92 0 metal 370 0.2
level -1
