at 0 -5 hiss 2 500 5500
at 0 0 bubbles 2 220 1050
at 0 -4 thud 120 0.2
level -3
