at 0 -3 creak 0.4 230 340 1100
at 0.5,0.66,0.9 0 metal 205 0.2
at 0.8 -5 bubbles 1 45 480
level -2
