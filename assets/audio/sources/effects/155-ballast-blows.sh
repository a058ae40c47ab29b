at 0 0 metal 120 0.9
at 0.15 -6 hiss 5.5 300 3200
at 0.4 -1 bubbles 5.3 85 330
at 2.4 -11 creak 2.2 26 17 210
echoing 55
level -2
