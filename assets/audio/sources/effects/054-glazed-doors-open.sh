at 0 0 click 1500
at 0.02 -4 wood 300 0.1
at 0.12 -7 creak 0.6 70 140 720
at 0.7,0.78 -13 glass 2100 0.18
at 0.3 -16 swish 0.9 300 1800
level -2
