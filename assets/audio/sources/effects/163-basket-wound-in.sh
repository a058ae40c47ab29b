every 0 0.08 10 -5 click 1500
at 0,0.42 -6 creak 0.36 160 260 1100
at 0.88 0 wood 200 0.16
at 0.9 -10 crackle 0.25 200 1400
level -2
