at 0 0 wood 310 0.1
at 0 -5 click 1700
at 0.08 -9 creak 0.35 45 80 520
at 0.1 -16 swish 0.4 150 900
echoing 20
