at 0 -2 hiss 8.6 40 260
at 0 -3 bubbles 8.4 60 300
at 3,6,8 0 puff 0.9 300 4500
echoing 60
level -2
