at 0 0 crackle 1.6 700 4500
at 0 -5 bubbles 1.6 110 1900
level -4
