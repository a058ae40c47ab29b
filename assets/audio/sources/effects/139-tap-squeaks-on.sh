at 0 -3 creak 0.25 480 700 1750
at 0.22 0 bubbles 1.2 140 1300
at 0.22 -10 hiss 1.2 1800 7000
level -3
