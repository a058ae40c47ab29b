at 0 -5 hiss 8.6 200 2600
at 0 0 bubbles 8.6 70 420
at 6 -2 bubbles 2.7 11 210
echoing 60
level -3
