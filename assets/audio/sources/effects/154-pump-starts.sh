at 0 -4 motor 2 58 4
every 0.1 0.4 5 0 thud 125 0.16
at 0.5 -7 bubbles 1.6 35 400
level -2
