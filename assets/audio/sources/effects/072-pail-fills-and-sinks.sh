at 0 0 bubbles 3 120 640
at 0 -9 hiss 3 600 4000
at 2.8 -3 creak 1.8 30 60 420
at 2.9 -7 jingle 1.6 35 1500
at 4.6 -2 metal 230 0.4
echoing 55
level -2
