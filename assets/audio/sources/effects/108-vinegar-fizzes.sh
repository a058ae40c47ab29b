at 0 -3 hiss 2 2500 8000
at 0 0 bubbles 2 260 1500
at 0 -6 drip 520 0.12
level -4
