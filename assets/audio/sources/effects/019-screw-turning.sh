every 0 0.3 3 -3 creak 0.2 130 210 1700
every 0.2 0.3 3 -7 click 2500
at 0.98 -3 glass 2900 0.2
level -2
