at 0 -4 creak 0.25 380 560 1400
at 0.22 0 bubbles 2.2 120 900
at 0.22 -10 hiss 2.2 1200 6000
echoing 40
level -3
