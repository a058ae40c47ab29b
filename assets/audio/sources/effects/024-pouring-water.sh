at 0 0 bubbles 4.3 170 850
at 0.2 -6 bubbles 4 18 330
at 0 -13 hiss 4.2 900 6000
echoing 35
level -3
