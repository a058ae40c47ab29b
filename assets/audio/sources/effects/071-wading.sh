at 0,0.9 -3 puff 0.5 500 5000
at 0.45 -5 puff 0.5 400 4000
at 0 0 bubbles 1.5 70 700
echoing 45
level -2
